// The engine that reads dates, times, repeat rules and repeat ends with the language tables.
// Each language's matchers are compiled once, on first use, and cached.

import {
  addDays,
  addMinutesToTime,
  addMonths,
  addUnit,
  addYears,
  dayOfMonthAhead,
  lastDayOfMonth,
  monthDayAhead,
  nextWeekday,
  timeText,
  weekdayNextWeek,
} from '../model';
import type { Recurrence } from '../model';
import { AFTER, BEFORE, SP, SP0, compileList, compilePhrase, splitTop, wordRegex } from './notation';
import type { Phrase, Slot, SlotSources } from './notation';
import { RULE_LANGUAGES, RULE_TABLES } from './ruleTables';
import type { LangTable, RepeatBuild, RuleLanguage, UnitName } from './ruleTables';

const UNITS: readonly UnitName[] = ['day', 'week', 'month', 'year'];
const NIGHT = /(?<!\p{L})(?:nacht|nuit|noche|noite|notte|đêm|dem)/iu;
const LOOKBACK = 96;

interface Matcher {
  readonly re: RegExp;
  readonly slots: readonly Slot[];
}

interface TimeMatcher extends Matcher {
  readonly own: boolean;
  readonly counts: boolean;
  readonly loose: boolean;
  readonly fixed: string | null;
  readonly half: boolean;
  readonly hasLead: boolean;
}

interface RepeatMatcher extends Matcher {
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
function slotValue(m: RegExpExecArray, slots: readonly Slot[], kind: Slot): string | undefined {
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
  const followWords = [t.after, t.byLeads, t.partOfDay, t.pod, t.dayWords.map((d) => d.pat).join(', '), t.days.join(', ')]
    .filter((s) => s.length > 0)
    .join(', ');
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
  const dayList = new RegExp(
    `${BEFORE}(?:(${compileList(t.everyLead)})${SP})?(?:${dayX})(?:${sep}(?:${dayX})){0,6}${AFTER}`,
    'giu',
  );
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

function textBefore(text: string, pos: number): string {
  return text.slice(Math.max(0, pos - LOOKBACK), pos);
}

const stickyCache = new WeakMap<RegExp, RegExp>();

/** The same expression, anchored at lastIndex (compiled once). */
function sticky(re: RegExp): RegExp {
  let s = stickyCache.get(re);
  if (!s) {
    s = new RegExp(re.source, 'iuy');
    stickyCache.set(re, s);
  }
  return s;
}

function stickyAt(re: RegExp, text: string, pos: number): RegExpExecArray | null {
  re.lastIndex = pos;
  return re.exec(text);
}

// A time after a date may itself need what follows it (um 9, de las 5); that inner check looks at
// words and punctuation only, so a chain of such pieces costs one level, never a recursion per piece.
let timeCheckDepth = 0;

function timeAhead(c: CompiledLang, text: string, pos: number): boolean {
  if (timeCheckDepth > 0) return false;
  timeCheckDepth++;
  try {
    return readTimeAt(c, text, pos, false) !== null;
  } finally {
    timeCheckDepth--;
  }
}

/** Whether what stands at pos may follow a date. */
function followsDate(c: CompiledLang, text: string, pos: number): boolean {
  return stickyAt(c.follows, text, pos) !== null || timeAhead(c, text, pos);
}

function indexIn(list: readonly RegExp[], word: string): number {
  return list.findIndex((r) => r.test(word.trim()));
}

function weekdayIn(c: CompiledLang, word: string): number {
  return indexIn(c.dayFull, word.replace(/\s+/g, ' '));
}

function numberOf(c: CompiledLang, word: string): number {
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
function capitalInSentence(text: string, start: number): boolean {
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

// ---------------------------------------------------------------------------------------------
// Times

export interface TimeHit {
  readonly start: number;
  readonly end: number;
  readonly time: string;
}

function podEffect(c: CompiledLang, pod: string, hour: number): number {
  if (c.evening.test(pod) && hour >= 1 && hour <= 11) {
    if (NIGHT.test(pod) && hour < 5) return hour;
    return hour + 12;
  }
  if (c.midday && c.midday.test(pod) && hour >= 1 && hour <= 4) return hour + 12;
  return hour;
}

/** Reads one time hit of a time matcher at a match; null when it is not accepted. */
function acceptTime(c: CompiledLang, tm: TimeMatcher, text: string, m: RegExpExecArray, evening: boolean): TimeHit | null {
  let end = m.index + m[0].length;
  const start = m.index;
  let pod: string | null = null;
  const p = stickyAt(c.partOfDayAt, text, end);
  if (p && !(c.table.code === 'vi' && /^\s*\S+\s+(nay|mai|ngày mai|ngay mai)/iu.test(text.slice(end, end + 20)))) {
    pod = p[1]!;
  }
  if (tm.fixed) {
    return { start, end: pod ? end + p![0].length : end, time: tm.fixed };
  }
  const hStr = slotValue(m, tm.slots, 'H');
  if (hStr === undefined) return null;
  let hour = Number(hStr);
  const mmStr = slotValue(m, tm.slots, 'MM');
  let minutes = tm.half ? 30 : mmStr !== undefined ? Number(mmStr) : 0;
  if (hour > 24 || minutes > 59) return null;
  const lead = tm.hasLead ? m[1] : undefined;
  const hasMinutes = mmStr !== undefined || tm.half;
  if (tm.loose && !lead && !hasMinutes && !pod && !(c.table.timeThenDay && readDateAt(c, text, end, null))) {
    if (hour < 6 || hour > 23) return null;
    if (/^\s{1,24}(?:de|d['’]|da|do|of)(?![\p{L}\p{N}])/iu.test(text.slice(end, end + 30))) return null;
  }
  if (tm.counts && !hasMinutes && !pod) {
    if (!followsDate(c, text, end) && !/^ {2}/.test(text.slice(end, end + 2))) return null;
  }
  if (pod) {
    hour = podEffect(c, pod, hour);
    end += p![0].length;
  } else if (evening && hour >= 1 && hour <= 11) {
    hour += 12;
  }
  if (hour === 24) hour = 0;
  minutes = Math.min(minutes, 59);
  return { start, end, time: timeText(hour, minutes) };
}

/** The first time hit that starts at pos (after white space). */
export function readTimeAt(c: CompiledLang, text: string, pos: number, evening: boolean): TimeHit | null {
  const skip = /^\s{0,24}/.exec(text.slice(pos, pos + 24))![0].length;
  const at = pos + skip;
  for (const tm of c.times) {
    const m = stickyAt(sticky(tm.re), text, at);
    if (m) {
      const hit = acceptTime(c, tm, text, m, evening);
      if (hit) return hit;
    }
  }
  return null;
}

function firstTime(c: CompiledLang, text: string): TimeHit | null {
  let best: TimeHit | null = null;
  for (const tm of c.times) {
    tm.re.lastIndex = 0;
    for (let m = tm.re.exec(text); m; m = tm.re.exec(text)) {
      if (best && m.index > best.start) break;
      const hit = acceptTime(c, tm, text, m, false);
      if (hit) {
        if (!best || hit.start < best.start || (hit.start === best.start && hit.end > best.end)) best = hit;
        break;
      }
      tm.re.lastIndex = m.index + 1;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------------------------
// Dates

interface DateHit {
  readonly start: number;
  readonly end: number;
  readonly day: string;
  readonly evening: boolean;
  readonly by: boolean;
}

export interface LangPiece {
  readonly start: number;
  readonly end: number;
  readonly day: string | null;
  readonly time: string | null;
  readonly by: boolean;
}

type DateReader = (c: CompiledLang, text: string, m: RegExpExecArray, today: string) => DateHit | null;

function hit(m: RegExpExecArray, day: string | null, evening = false, by = false): DateHit | null {
  return day ? { start: m.index, end: m.index + m[0].length, day, evening, by } : null;
}

function inNDay(c: CompiledLang, m: RegExpExecArray, slots: readonly Slot[], today: string): string | null {
  const nWord = slotValue(m, slots, 'N') ?? slotValue(m, slots, 'NUM');
  const unitWord = slotValue(m, slots, 'UNIT');
  if (nWord === undefined || unitWord === undefined) return null;
  const u = indexIn(c.unitFull, unitWord);
  if (u < 0) return null;
  if (u === 0 && c.fortnight?.test(nWord)) return addDays(today, 14);
  const n = numberOf(c, nWord);
  if (!Number.isFinite(n) || n < 0 || n > 999) return null;
  return addUnit(today, UNITS[u]!, n);
}

function dayOfHit(c: CompiledLang, m: RegExpExecArray, slots: readonly Slot[]): number {
  const w = slotValue(m, slots, 'DAY');
  return w === undefined ? -1 : weekdayIn(c, w);
}

/** Whether a weekday word at this place is accepted as a date on its own. */
function weekdayAccepted(c: CompiledLang, text: string, start: number, end: number): boolean {
  const word = text.slice(start, end);
  const before = textBefore(text, start);
  if (c.ordinalBefore?.test(before)) return false;
  const afterLead = c.dayLeadBefore.test(before);
  if (c.strict?.test(word)) {
    if (!afterLead && !stickyAt(c.podAhead, text, end) && !(/^\s/.test(text[end] ?? '') && timeAhead(c, text, end))) {
      return false;
    }
  }
  if (c.ambiguous?.test(word)) {
    if (!afterLead && !followsDate(c, text, end)) return false;
    if (c.table.capitalIsName !== false && capitalInSentence(text, start)) return false;
  }
  return true;
}

function readers(c: CompiledLang): { m: Matcher; read: DateReader }[] {
  const out: { m: Matcher; read: DateReader }[] = [];
  for (const d of c.dayWords) {
    out.push({
      m: d.m,
      read: (cl, text, m, today) => {
        const before = textBefore(text, m.index);
        if (d.notAfter?.test(before)) return null;
        if (d.offset === 1 && cl.notTomorrow?.test(before)) return null;
        return hit(m, addDays(today, d.offset), d.evening);
      },
    });
  }
  for (const p of c.periods) {
    out.push({
      m: p.m,
      read: (_cl, _t, m, today) => {
        if (p.gives === 'nextMonday') return hit(m, weekdayNextWeek(today, 1));
        return hit(m, p.gives === 'month' ? addMonths(today, 1) : addYears(today, 1));
      },
    });
  }
  if (c.inN) {
    const mm = c.inN;
    out.push({ m: mm, read: (cl, _t, m, today) => hit(m, inNDay(cl, m, mm.slots, today)) });
  }
  if (c.inNAfter) {
    const mm = c.inNAfter;
    out.push({
      m: mm,
      read: (cl, text, m, today) => {
        if (/(?:thứ|thu)\s{1,24}$/iu.test(textBefore(text, m.index))) return null;
        const end = m.index + m[0].length;
        if (!/(nữa|nua)$/iu.test(m[0]) && !followsDate(cl, text, end)) return null;
        return hit(m, inNDay(cl, m, mm.slots, today));
      },
    });
  }
  const weekdayForm = (mm: Matcher | null, when: (today: string, wd: number) => string, evening?: (s: string) => boolean) => {
    if (!mm) return;
    out.push({
      m: mm,
      read: (cl, _t, m, today) => {
        const wd = dayOfHit(cl, m, mm.slots);
        return wd < 0 ? null : hit(m, when(today, wd), evening ? evening(m[0]) : false);
      },
    });
  };
  weekdayForm(c.nextBefore, weekdayNextWeek);
  weekdayForm(c.nextAfter, weekdayNextWeek);
  weekdayForm(c.thisAfter, nextWeekday);
  weekdayForm(c.podBefore, nextWeekday, (s) => c.evening.test(s.split(/\s+/).slice(0, 2).join(' ')));
  weekdayForm(c.thisDay, nextWeekday);
  const md = c.monthDate;
  out.push({
    m: md,
    read: (cl, text, m, today) => {
      const monthWord = slotValue(m, md.slots, 'MONTH')!;
      const month = indexIn(cl.monthFull, monthWord) + 1;
      const end = m.index + m[0].length;
      if (monthWord.replace(/\.$/, '').length <= 3 && !followsDate(cl, text, end)) return null;
      const year = slotValue(m, md.slots, 'YYYY');
      const day = Number(slotValue(m, md.slots, 'N'));
      return hit(m, monthDayAhead(today, month, day, year ? Number(year) : undefined));
    },
  });
  out.push({ m: NUMERIC_DOT, read: (_cl, _t, m, today) => hit(m, numericDate(today, m)) });
  out.push({
    m: NUMERIC_SLASH,
    read: (cl, text, m, today) => {
      if (m[3] === undefined && !followsDate(cl, text, m.index + m[0].length)) return null;
      return hit(m, numericDate(today, m));
    },
  });
  const dom = c.dom;
  out.push({
    m: dom,
    read: (cl, text, m, today) => {
      const end = m.index + m[0].length;
      if ((m[0].endsWith('.') ? /^\d/ : /^[./]\d/).test(text.slice(end, end + 2))) return null;
      // the tail of a numeric date such as 31.02.
      if (/\d[./]$/.test(text.slice(Math.max(0, m.index - 2), m.index))) return null;
      const own = /(día|dia|ngày|mùng|\.)/iu.test(m[0]);
      const lead = cl.dayLeadBefore.test(textBefore(text, m.index)) || /^l['’]/iu.test(m[0]);
      if (!own && !(lead && followsDate(cl, text, end))) return null;
      const n = Number(slotValue(m, dom.slots, 'N'));
      if (n < 1 || n > 31) return null;
      return hit(m, dayOfMonthAhead(today, n));
    },
  });
  if (c.monthDeadline) {
    const mdl = c.monthDeadline;
    out.push({
      m: mdl,
      read: (cl, _t, m, today) => {
        const month = indexIn(cl.monthFull, slotValue(m, mdl.slots, 'MONTH')!) + 1;
        const y = Number(today.slice(0, 4));
        let last = lastDayOfMonth(y, month);
        if (last < today) last = lastDayOfMonth(y + 1, month);
        return hit(m, last, false, true);
      },
    });
  }
  out.push({
    m: { re: c.dayName, slots: [] },
    read: (cl, text, m, today) => {
      const end = m.index + m[0].length;
      if (!weekdayAccepted(cl, text, m.index, end)) return null;
      const wd = weekdayIn(cl, m[0]);
      return wd < 0 ? null : hit(m, nextWeekday(today, wd));
    },
  });
  if (c.abbrName && c.abbrFull) {
    const full7 = c.abbrFull;
    out.push({
      m: { re: c.abbrName, slots: [] },
      read: (cl, text, m, today) => {
        if (!cl.abbrLeadBefore.test(textBefore(text, m.index))) return null;
        const wd = indexIn(full7, m[0]);
        return wd < 0 ? null : hit(m, nextWeekday(today, wd));
      },
    });
  }
  return out;
}

const NUMERIC_DOT: Matcher = { re: /(?<![\p{L}\p{N}.])(\d{1,2})\.(\d{1,2})\.(\d{4}|\d{2})?(?!\d)/gu, slots: [] };
const NUMERIC_SLASH: Matcher = {
  re: /(?<![\p{L}\p{N}/])(\d{1,2})\/(\d{1,2})(?:\/(\d{4}|\d{2}))?(?![\p{N}/])/gu,
  slots: [],
};

function numericDate(today: string, m: RegExpExecArray): string | null {
  const day = Number(m[1]);
  const month = Number(m[2]);
  const y = m[3] === undefined ? undefined : m[3].length === 2 ? 2000 + Number(m[3]) : Number(m[3]);
  return monthDayAhead(today, month, day, y);
}

const readerCache = new Map<RuleLanguage, { m: Matcher; read: DateReader }[]>();

function readersOf(c: CompiledLang): { m: Matcher; read: DateReader }[] {
  let r = readerCache.get(c.table.code);
  if (!r) {
    r = readers(c);
    readerCache.set(c.table.code, r);
  }
  return r;
}

/** The first accepted date hit of one language (at equal starts the longer one). */
function firstDate(c: CompiledLang, text: string, today: string, stickyPos: number | null): DateHit | null {
  let best: DateHit | null = null;
  for (const { m: mm, read } of readersOf(c)) {
    const re = stickyPos === null ? mm.re : sticky(mm.re);
    re.lastIndex = stickyPos ?? 0;
    for (let m = re.exec(text); m; m = stickyPos === null ? re.exec(text) : null) {
      if (m[0].length === 0) {
        re.lastIndex++;
        continue;
      }
      if (best && m.index > best.start) break;
      const h = read(c, text, m, today);
      if (h) {
        if (!best || h.start < best.start || (h.start === best.start && h.end > best.end)) best = h;
        break;
      }
      if (stickyPos === null) re.lastIndex = m.index + 1;
    }
  }
  return best;
}

/** A date (with its time) that starts exactly at pos after white space. */
export function readDateAt(c: CompiledLang, text: string, pos: number, today: string | null): DateHit | null {
  const skip = /^\s{0,24}/.exec(text.slice(pos, pos + 24))![0].length;
  return firstDate(c, text, today ?? '2000-01-01', pos + skip);
}

function extendPiece(c: CompiledLang, text: string, d: DateHit): LangPiece {
  let end = d.end;
  let evening = d.evening;
  const p = stickyAt(c.partOfDayAt, text, end);
  if (p) {
    if (c.evening.test(p[1]!)) evening = true;
    end += p[0].length;
  }
  let time: string | null = null;
  const t = readTimeAt(c, text, end, evening);
  if (t) {
    time = t.time;
    end = t.end;
  }
  return { start: d.start, end, day: d.day, time, by: d.by };
}

function withLeads(c: CompiledLang, text: string, piece: LangPiece): LangPiece {
  let start = piece.start;
  let by = piece.by;
  for (let i = 0; i < 3; i++) {
    const before = textBefore(text, start);
    const lead = c.leadBefore.exec(before);
    const byLead = c.byBefore.exec(before);
    const pick = lead && byLead ? (byLead.index <= lead.index ? byLead : lead) : (lead ?? byLead);
    if (!pick) break;
    if (pick === byLead) by = true;
    start -= before.length - pick.index;
  }
  return { ...piece, start, by };
}

/** One date or time piece over the chosen languages: the hit that starts first wins. */
export function readLangDate(langs: readonly RuleLanguage[], text: string, today: string): LangPiece | null {
  let best: { c: CompiledLang; piece: LangPiece } | null = null;
  for (const code of langs) {
    const c = compiledLang(code);
    const d = firstDate(c, text, today, null);
    const t = firstTime(c, text);
    let piece: LangPiece | null = d ? extendPiece(c, text, d) : null;
    if (t && (!piece || t.start < piece.start || (t.start === piece.start && t.end > piece.end))) {
      let tp: LangPiece = { start: t.start, end: t.end, day: null, time: t.time, by: false };
      if (c.table.timeThenDay) {
        const after = readDateAt(c, text, t.end, today);
        if (after) {
          let time = t.time;
          const h = Number(time.slice(0, 2));
          if (after.evening && h < 12 && h >= 1) time = addMinutesToTime(time, 12 * 60);
          tp = { start: t.start, end: after.end, day: after.day, time, by: after.by };
        }
      }
      piece = tp;
    }
    if (!piece) continue;
    piece = withLeads(c, text, piece);
    if (!best || piece.start < best.piece.start || (piece.start === best.piece.start && piece.end > best.piece.end)) {
      best = { c, piece };
    }
  }
  return best?.piece ?? null;
}

// ---------------------------------------------------------------------------------------------
// Repeat rules

export interface LangRepeat {
  readonly start: number;
  readonly end: number;
  readonly rule: Recurrence;
  readonly firstDay: string | null;
}

const FREQ_OF_UNIT: Readonly<Record<UnitName, Recurrence['freq']>> = {
  day: 'daily',
  week: 'weekly',
  month: 'monthly',
  year: 'yearly',
};

function buildRepeat(c: CompiledLang, r: RepeatMatcher, m: RegExpExecArray, today: string): Omit<LangRepeat, 'start' | 'end'> | null {
  const b = r.build;
  switch (b.kind) {
    case 'weekdays':
      return { rule: { freq: 'weekdays', interval: 1 }, firstDay: null };
    case 'fortnight':
      return { rule: { freq: 'weekly', interval: 2 }, firstDay: null };
    case 'fixed':
      return { rule: { freq: b.freq, interval: 1 }, firstDay: null };
    case 'monthDay': {
      const n = Number(slotValue(m, r.slots, 'N'));
      if (!(n >= 1 && n <= 31)) return null;
      return { rule: { freq: 'monthly', interval: 1, byMonthDay: n }, firstDay: dayOfMonthAhead(today, n) };
    }
    case 'second':
    case 'everyN': {
      const u = indexIn(c.unitFull, slotValue(m, r.slots, 'UNIT') ?? '');
      if (u < 0) return null;
      if (b.kind === 'second') return { rule: { freq: FREQ_OF_UNIT[UNITS[u]!], interval: 2 }, firstDay: null };
      const nWord = slotValue(m, r.slots, 'N') ?? slotValue(m, r.slots, 'NUM') ?? '';
      if (u === 0 && c.fortnight?.test(nWord)) return { rule: { freq: 'weekly', interval: 2 }, firstDay: null };
      const n = numberOf(c, nWord);
      if (!(n >= 1 && n <= 365)) return null;
      return { rule: { freq: FREQ_OF_UNIT[UNITS[u]!], interval: n }, firstDay: null };
    }
    case 'dayDigits': {
      const digits = m[0].match(/[2-7](?![\p{L}\p{N}])/gu) ?? [];
      const days = [...new Set(digits.map((d) => Number(d) - 1))].sort((a, b2) => a - b2);
      return days.length >= 2 ? { rule: { freq: 'weekly', interval: 1, byWeekday: days }, firstDay: null } : null;
    }
  }
}

function firstAccepted<T>(re: RegExp, text: string, accept: (m: RegExpExecArray) => T | null): T | null {
  re.lastIndex = 0;
  for (let m = re.exec(text); m; m = re.exec(text)) {
    const v = accept(m);
    if (v !== null) return v;
    re.lastIndex = m.index + 1;
  }
  return null;
}

function weekdayList(c: CompiledLang, text: string): LangRepeat | null {
  return firstAccepted(c.dayList, text, (m) => {
    const lead = m[1];
    const words: { s: number; e: number; w: string }[] = [];
    const inner = new RegExp(c.dayName.source, 'giu');
    for (let d = inner.exec(m[0]); d; d = inner.exec(m[0])) words.push({ s: m.index + d.index, e: m.index + d.index + d[0].length, w: d[0] });
    if (words.length === 0) return null;
    const days = [...new Set(words.map((w) => weekdayIn(c, w.w)).filter((d) => d >= 0))].sort((a, b) => a - b);
    if (days.length === 0) return null;
    const end = m.index + m[0].length;
    const rule: Recurrence = { freq: 'weekly', interval: 1, byWeekday: days };
    const result = { start: m.index, end, rule, firstDay: null };
    if (lead) {
      if (c.habitLead?.test(lead)) {
        const cap = words.some((w) => c.ambiguous?.test(w.w) && capitalInSentence(text, w.s));
        if (cap) return null;
        if (c.habitNotAfter && stickyAt(c.habitNotAfter, text, end)) return null;
        if (c.habitNotBefore?.test(textBefore(text, m.index))) return null;
        return result;
      }
      return result;
    }
    if (c.plural && words.every((w) => c.plural!.test(w.w))) return result;
    if (c.table.listIsHabit && words.length >= 2 && !c.ordinalBefore?.test(textBefore(text, m.index))) return result;
    return null;
  });
}

/** The first repeat rule over the chosen languages. */
export function readLangRepeat(langs: readonly RuleLanguage[], text: string, today: string): LangRepeat | null {
  for (const code of langs) {
    const c = compiledLang(code);
    for (const a of c.alternate) {
      const r = firstAccepted(a.re, text, (m) => {
        const wd = dayOfHit(c, m, a.slots);
        if (wd < 0) return null;
        return { start: m.index, end: m.index + m[0].length, rule: { freq: 'weekly', interval: 2, byWeekday: [wd] }, firstDay: null } as LangRepeat;
      });
      if (r) return r;
    }
    for (const rm of c.repeats) {
      const r = firstAccepted(rm.re, text, (m) => {
        const end = m.index + m[0].length;
        if (stickyAt(c.timesWordAt, text, end)) return null;
        if (rm.guard && /^(hàng|hang)/iu.test(m[0]) && stickyAt(rm.guard, text, end)) return null;
        const b = buildRepeat(c, rm, m, today);
        return b ? { start: m.index, end, ...b } : null;
      });
      if (r) return r;
    }
    const list = weekdayList(c, text);
    if (list) return list;
  }
  return null;
}

// ---------------------------------------------------------------------------------------------
// Repeat ends

export interface LangEnd {
  readonly start: number;
  readonly end: number;
  readonly until?: string;
  readonly count?: number;
  readonly span?: { readonly unit: UnitName; readonly n: number };
}

/** The first repeat end of the chosen languages. */
export function readLangEnd(langs: readonly RuleLanguage[], text: string, today: string): LangEnd | null {
  for (const code of langs) {
    const c = compiledLang(code);
    const um = c.untilMonth;
    const byMonth = firstAccepted(um.re, text, (m) => {
      const month = indexIn(c.monthFull, slotValue(m, um.slots, 'MONTH')!) + 1;
      if (month < 1) return null;
      const yStr = slotValue(m, um.slots, 'YYYY');
      const y = yStr ? Number(yStr) : Number(today.slice(0, 4));
      let last = lastDayOfMonth(y, month);
      if (!yStr && last < today) last = lastDayOfMonth(y + 1, month);
      return { start: m.index, end: m.index + m[0].length, until: last } as LangEnd;
    });
    if (byMonth) return byMonth;
    const byDate = firstAccepted(c.untilAt, text, (m) => {
      const d = readDateAt(c, text, m.index + m[0].length, today);
      if (!d || d.start !== m.index + m[0].length) return null;
      const piece = extendPiece(c, text, d);
      return { start: m.index, end: piece.end, until: d.day } as LangEnd;
    });
    if (byDate) return byDate;
    const count = firstAccepted(c.count.re, text, (m) => {
      const end = m.index + m[0].length;
      if (c.perAfterAt && stickyAt(c.perAfterAt, text, end)) return null;
      const n = numberOf(c, m[1]!);
      return n >= 1 && n <= 999 ? ({ start: m.index, end, count: n } as LangEnd) : null;
    });
    if (count) return count;
    for (const sm of [c.span, c.spanAfter]) {
      if (!sm) continue;
      const span = firstAccepted(sm.re, text, (m) => {
        const u = indexIn(c.unitFull, slotValue(m, sm.slots, 'UNIT') ?? '');
        const nWord = slotValue(m, sm.slots, 'N') ?? slotValue(m, sm.slots, 'NUM') ?? '';
        const n = numberOf(c, nWord);
        if (u < 0 || !(n >= 1 && n <= 999)) return null;
        return { start: m.index, end: m.index + m[0].length, span: { unit: UNITS[u]!, n } } as LangEnd;
      });
      if (span) return span;
    }
  }
  return null;
}
