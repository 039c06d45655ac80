// Compiling the rule languages' tables into matchers, once per language on first use, and the
// small readers over the text that the time, date and repeat readers share.

import { AFTER, BEFORE, SP, SP0, compileList, compilePhrase, splitTop, wordRegex } from './notation';
import type { Phrase, Slot, SlotSources } from './notation';
import { RULE_LANGUAGES, RULE_TABLES } from './ruleTables';
import type { LangTable, RepeatBuild, RuleLanguage, UnitName } from './ruleTables';

export const UNITS: readonly UnitName[] = ['day', 'week', 'month', 'year'];
const LOOKBACK = 96;

export interface Matcher {
  readonly re: RegExp;
  readonly slots: readonly Slot[];
}

export interface TimeMatcher extends Matcher {
  readonly own: boolean;
  readonly counts: boolean;
  readonly loose: boolean;
  readonly fixed: string | null;
  readonly half: boolean;
  readonly hasLead: boolean;
}

export interface RepeatMatcher extends Matcher {
  readonly build: RepeatBuild;
  readonly guard: RegExp | null;
}

export interface CompiledLang {
  readonly table: LangTable;
  readonly markers: RegExp;
  readonly dayFull: readonly RegExp[];
  readonly abbrFull: readonly RegExp[] | null;
  readonly monthFull: readonly RegExp[];
  readonly unitFull: readonly RegExp[];
  readonly numbers: ReadonlyMap<string, number>;
  readonly plural: RegExp | null;
  readonly ambiguous: RegExp | null;
  readonly strict: RegExp | null;
  readonly evening: RegExp;
  readonly midday: RegExp | null;
  readonly fortnight: RegExp | null;
  readonly dayWords: readonly { m: Matcher; offset: number; evening: boolean; notAfter: RegExp | null }[];
  readonly notTomorrow: RegExp | null;
  readonly periods: readonly { m: Matcher; gives: 'nextMonday' | 'month' | 'year' }[];
  readonly inN: Matcher | null;
  readonly inNAfter: Matcher | null;
  readonly nextBefore: Matcher | null;
  readonly nextAfter: Matcher | null;
  readonly thisAfter: Matcher | null;
  readonly podBefore: Matcher | null;
  readonly thisDay: Matcher | null;
  readonly monthDate: Matcher;
  readonly dom: Matcher;
  readonly monthDeadline: Matcher | null;
  readonly dayName: RegExp;
  readonly abbrName: RegExp | null;
  readonly leadBefore: RegExp;
  readonly byBefore: RegExp;
  readonly dayLeadBefore: RegExp;
  readonly abbrLeadBefore: RegExp;
  readonly ordinalBefore: RegExp | null;
  readonly follows: RegExp;
  readonly podAhead: RegExp;
  readonly partOfDayAt: RegExp;
  readonly times: readonly TimeMatcher[];
  readonly alternate: readonly Matcher[];
  readonly repeats: readonly RepeatMatcher[];
  readonly dayList: RegExp;
  readonly everyLeadAt: RegExp;
  readonly habitLead: RegExp | null;
  readonly habitNotAfter: RegExp | null;
  readonly habitNotBefore: RegExp | null;
  readonly timesWordAt: RegExp;
  readonly untilMonth: Matcher;
  readonly untilAt: RegExp;
  readonly count: Matcher;
  readonly perAfterAt: RegExp | null;
  readonly span: Matcher | null;
  readonly spanAfter: Matcher | null;
}

const cache = new Map<RuleLanguage, CompiledLang>();

function full(source: string): RegExp {
  return new RegExp(`^(?:${source})$`, 'iu');
}

function matcher(pattern: string, sources: Record<string, string>): Matcher {
  const phrases = splitTop(pattern, ',').map((p) => compilePhrase(p, sources));
  return alternation(phrases);
}

// Phrases of one column share a regular expression; the slots of the phrase that matched are found
// from which of its groups took part.
function alternation(phrases: readonly Phrase[]): Matcher {
  if (phrases.length === 1) {
    const p = phrases[0]!;
    return { re: new RegExp(`${BEFORE}(?:${p.source})${AFTER}`, 'giu'), slots: p.slots };
  }
  const slots: Slot[] = [];
  const parts = phrases.map((p) => {
    slots.push(...p.slots);
    return p.source;
  });
  return { re: new RegExp(`${BEFORE}(?:${parts.join('|')})${AFTER}`, 'giu'), slots };
}

/** The value captured for a slot (the first group of that kind that took part). */
export function slotValue(m: RegExpExecArray, slots: readonly Slot[], kind: Slot): string | undefined {
  for (let i = 0; i < slots.length; i++) if (slots[i] === kind && m[i + 1] !== undefined) return m[i + 1];
  return undefined;
}

function beforeRe(source: string): RegExp {
  return new RegExp(`${BEFORE}(?:${source})\\s{0,24}$`, 'iu');
}

// Between two words, or none after an elided article or preposition (fin d'avril, fino all'8).
const GAP = `(?:(?<=['’])\\s{0,24}|${SP})`;

/** until [endOf] MONTH [YYYY]: the end of a month as the end of a repeat. */
function untilMonthMatcher(t: LangTable, sources: SlotSources): Matcher {
  const month = compilePhrase('MONTH[ YYYY]', sources);
  const endOf = t.ends.endOf ? `(?:${compileList(t.ends.endOf)}${GAP})?` : '';
  return {
    re: new RegExp(`${BEFORE}(?:${compileList(t.ends.until)})${GAP}${endOf}(?:${month.source})${AFTER}`, 'giu'),
    slots: month.slots,
  };
}

function compile(t: LangTable): CompiledLang {
  const daySrc = compileList(t.days.join(', '));
  const monthPhrases = t.months.flatMap((m) => splitTop(m, ','));
  const monthSrc = compileList(monthPhrases.join(', '));
  const numberWords = t.numbers.flatMap(([w]) => splitTop(w, ','));
  const numSrc = compileList(numberWords.join(', '));
  const unitSrc = compileList(UNITS.map((u) => t.units[u]).join(', '));
  const sources = { DAY: daySrc, MONTH: monthSrc, NUM: numSrc, UNIT: unitSrc };
  const numbers = new Map<string, number>();
  for (const [w, v] of t.numbers) for (const word of splitTop(w, ',')) numbers.set(word.toLowerCase(), v);

  const anyLead = compileList([t.leads, t.byLeads, t.dayLead].join(', '));
  // What may follow a date, apart from a time (checked with the time matchers themselves): the end,
  // punctuation, the after words, a day word, a weekday, a deadline word or a part of day.
  const followWords = [t.after, t.byLeads, t.partOfDay, t.pod, t.dayWords.map((d) => d.pat).join(', '), t.days.join(', ')].filter((s) => s.length > 0).join(', ');
  const follows = new RegExp(`(?=(\\s*))\\1(?:$|[^\\p{L}\\p{N}\\s]|${compileList(followWords)}${AFTER})`, 'iuy');
  const aheadWords = [t.partOfDay, t.pod, t.nextAfter ?? '', t.thisAfter ?? ''].filter((s) => s).join(', ');
  const podAhead = new RegExp(`\\s{1,24}(?:${compileList(aheadWords)})${AFTER}`, 'iuy');

  const times: TimeMatcher[] = t.times.map((r) => {
    const p = compilePhrase(r.pat, sources);
    const lead = r.own ? '' : `(?:(${compileList(t.timeLead)})${SP})?`;
    return {
      re: new RegExp(`${BEFORE}${lead}(?:${p.source})${AFTER}`, 'giu'),
      slots: r.own ? p.slots : (['LEAD' as Slot, ...p.slots] as Slot[]),
      own: !!r.own,
      counts: !!r.counts,
      loose: !!r.loose,
      fixed: r.fixed ?? null,
      half: !!r.half,
      hasLead: !r.own,
    };
  });

  const dayX = daySrc;
  const sep = `(?:${SP0},${SP0}|${SP0}&${SP0}|${SP}(?:${compileList(t.conj)})(?:${SP}(?:${compileList(t.art ?? '')}))?${SP}|${SP})`;
  const dayList = new RegExp(`${BEFORE}(?:(${compileList(t.everyLead)})${SP})?(?:${dayX})(?:${sep}(?:${dayX})){0,6}${AFTER}`, 'giu');
  const opt = (s: string | undefined): Matcher | null => (s ? matcher(s, sources) : null);
  const untilSrc = compileList(t.ends.until);
  const timesLead = t.ends.timesLead ? `(?:${compileList(t.ends.timesLead)}${SP})?` : '';

  return {
    table: t,
    markers: wordRegex(compileList(t.markers), 'iu'),
    dayFull: t.days.map((d) => full(compileList(d))),
    abbrFull: t.abbr ? t.abbr.map((a) => full(`${compileList(a)}\\.?`)) : null,
    monthFull: t.months.map((m) => full(`${compileList(m)}\\.?`)),
    unitFull: UNITS.map((u) => full(compileList(t.units[u]))),
    numbers,
    plural: t.plural ? full(compileList(t.plural)) : null,
    ambiguous: t.ambiguous ? full(compileList(t.ambiguous)) : null,
    strict: t.strict ? full(compileList(t.strict)) : null,
    evening: new RegExp(`(?<!\\p{L})${compileList(t.evening)}`, 'iu'),
    midday: t.midday ? new RegExp(`(?<!\\p{L})${compileList(t.midday)}`, 'iu') : null,
    fortnight: t.fortnight ? full(compileList(t.fortnight)) : null,
    dayWords: t.dayWords.map((d) => ({
      m: matcher(d.pat, sources),
      offset: d.offset,
      evening: !!d.evening,
      notAfter: d.notAfter ? beforeRe(compileList(d.notAfter)) : null,
    })),
    notTomorrow: t.notTomorrow ? beforeRe(compileList(t.notTomorrow)) : null,
    periods: (t.periods ?? []).map((p) => ({ m: matcher(p.pat, sources), gives: p.gives })),
    inN: t.inN ? matcher(`(${t.inN.split(', ').join('/')}) (N/NUM) UNIT`, sources) : null,
    inNAfter: t.inNAfter ? matcher(`(N/NUM) UNIT (${t.inNAfter.split(', ').join('/')})`, sources) : null,
    nextBefore: t.nextBefore ? matcher(`(${splitTop(t.nextBefore, ',').join('/')}) DAY`, sources) : null,
    nextAfter: t.nextAfter ? matcher(`DAY (${splitTop(t.nextAfter, ',').join('/')})`, sources) : null,
    thisAfter: t.thisAfter ? matcher(`DAY (${splitTop(t.thisAfter, ',').join('/')})`, sources) : null,
    podBefore: t.podBefore ? matcher(`(${splitTop(t.podBefore, ',').join('/')}) DAY`, sources) : null,
    thisDay: t.thisDay ? matcher(`(${splitTop(t.thisDay, ',').join('/')}) DAY`, sources) : null,
    monthDate: matcher(
      splitTop(t.monthDate, ',')
        .map((p) => `[DAY[,] [(den/le/el/o/ngày) ]]${p}`)
        .join(', '),
      sources,
    ),
    dom: matcher(t.dom, sources),
    monthDeadline: t.monthDeadline ? opt(`(${splitTop(t.byLeads, ',').join('/')}) MONTH`) : null,
    dayName: new RegExp(`${BEFORE}(?:${daySrc})${AFTER}`, 'giu'),
    abbrName: t.abbr ? new RegExp(`${BEFORE}(?:${compileList(t.abbr.join(', '))})(?:\\.|${AFTER})`, 'giu') : null,
    leadBefore: beforeRe(compileList(t.leads)),
    byBefore: beforeRe(compileList(t.byLeads)),
    dayLeadBefore: beforeRe(anyLead),
    abbrLeadBefore: beforeRe(t.abbrLead ? compileList(t.abbrLead) : anyLead),
    ordinalBefore: t.ordinalBefore ? beforeRe(compileList(t.ordinalBefore)) : null,
    follows,
    podAhead,
    partOfDayAt: new RegExp(`\\s{1,24}(${compileList([t.partOfDay, t.pod].join(', '))})${AFTER}`, 'iuy'),
    times,
    alternate: t.alternateDays.map((a) => matcher(a, sources)),
    repeats: t.repeats.map((r) => {
      let m = matcher(r.pat, sources);
      if (r.build.kind === 'dayDigits') {
        const d = `[2-7]${SP0}(?:,|và|va|-|–|/)${SP0}`;
        m = { re: new RegExp(`${m.re.source.slice(0, -AFTER.length)}${SP}(?:${d}){1,5}[2-7]${AFTER}`, 'giu'), slots: m.slots };
      }
      return {
        ...m,
        build: r.build,
        guard: r.unitNotBefore ? new RegExp(`${SP}(?:${compileList(r.unitNotBefore)}${AFTER}|\\d)`, 'iuy') : null,
      };
    }),
    dayList,
    everyLeadAt: full(compileList(t.everyLead)),
    habitLead: t.habitArticle ? full(compileList(t.habitArticle.lead)) : null,
    habitNotAfter: t.habitArticle ? new RegExp(`${SP}(?:${compileList(t.habitArticle.notAfter)})${AFTER}`, 'iuy') : null,
    habitNotBefore: t.habitArticle ? beforeRe(compileList(t.habitArticle.notBefore)) : null,
    timesWordAt: new RegExp(`${SP}(?:${compileList(t.ends.times)})${AFTER}`, 'iuy'),
    untilMonth: untilMonthMatcher(t, sources),
    untilAt: new RegExp(`${BEFORE}(?:${untilSrc})${GAP}`, 'giu'),
    count: {
      re: new RegExp(`${BEFORE}${timesLead}(\\d{1,3}|${numSrc})${SP}(?:${compileList(t.ends.times)})${AFTER}`, 'giu'),
      slots: ['N3'],
    },
    perAfterAt: t.ends.perAfter ? new RegExp(`${SP}(?:${compileList(t.ends.perAfter)})${AFTER}`, 'iuy') : null,
    span: t.ends.span ? matcher(`(${splitTop(t.ends.span, ',').join('/')}) (N/NUM) UNIT`, sources) : null,
    spanAfter: t.ends.spanAfter ? matcher(`(N/NUM) UNIT (${splitTop(t.ends.spanAfter, ',').join('/')})`, sources) : null,
  };
}

export function compiledLang(code: RuleLanguage): CompiledLang {
  let c = cache.get(code);
  if (!c) {
    c = compile(RULE_TABLES[code]);
    cache.set(code, c);
  }
  return c;
}

/** The rule languages for a text: the interface language first, then those whose markers occur. */
export function chooseRuleLanguages(text: string, uiLanguage: string): RuleLanguage[] {
  const base = uiLanguage.split(/[-_]/)[0]!.toLowerCase();
  const out: RuleLanguage[] = [];
  const ui = RULE_LANGUAGES.find((l) => l === base);
  if (ui) out.push(ui);
  for (const l of RULE_LANGUAGES) if (l !== ui && compiledLang(l).markers.test(text)) out.push(l);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Helpers over the text

export function textBefore(text: string, pos: number): string {
  return text.slice(Math.max(0, pos - LOOKBACK), pos);
}

const stickyCache = new WeakMap<RegExp, RegExp>();

/** The same expression, anchored at lastIndex (compiled once). */
export function sticky(re: RegExp): RegExp {
  let s = stickyCache.get(re);
  if (!s) {
    s = new RegExp(re.source, 'iuy');
    stickyCache.set(re, s);
  }
  return s;
}

export function stickyAt(re: RegExp, text: string, pos: number): RegExpExecArray | null {
  re.lastIndex = pos;
  return re.exec(text);
}

export function indexIn(list: readonly RegExp[], word: string): number {
  return list.findIndex((r) => r.test(word.trim()));
}

export function weekdayIn(c: CompiledLang, word: string): number {
  return indexIn(c.dayFull, word.replace(/\s+/g, ' '));
}

export function numberOf(c: CompiledLang, word: string): number {
  if (/^\d+$/.test(word)) return Number(word);
  return c.numbers.get(word.toLowerCase()) ?? NaN;
}

const OPENERS = /[("'«“„‘¿¡[]/u;
const SENTENCE_END = /[.!?:;…。]/u;
const NAME_LOOKBACK = 1000;

function isUpper(ch: string): boolean {
  return ch !== ch.toLowerCase() && ch === ch.toUpperCase();
}

/**
 * Whether a word is written as a name: a capital followed by small letters (a word in capitals says
 * nothing), standing after another word of the same sentence. A sentence starts at the beginning of
 * the text, after a line break or after closing punctuation, opening quotes and brackets aside.
 */
export function capitalInSentence(text: string, start: number): boolean {
  const first = text[start] ?? '';
  if (!isUpper(first)) return false;
  const next = text.codePointAt(start + first.length);
  if (next !== undefined && isUpper(String.fromCodePoint(next))) return false;
  const stop = Math.max(0, start - NAME_LOOKBACK);
  for (let i = start - 1; i >= stop; i--) {
    const ch = text[i]!;
    if (ch === '\n' || ch === '\r') return false;
    if (/\s/u.test(ch) || OPENERS.test(ch)) continue;
    return !SENTENCE_END.test(ch);
  }
  return false;
}
