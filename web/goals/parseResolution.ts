// Reading a resolution typed as one sentence ("Read 24 books", "10 km pro Woche laufen",
// "本を24冊読む") into the editor's fields: the target and its unit, a rhythm, the milestone
// title, what is already done, the dates and fitting icons. Each step blanks what it read, so
// the next one never reads it twice; the word tables are compiled once per language.
import { JAPANESE_SCRIPT, chooseRuleLanguages, normalizeJapanese, parseTaskInput, type RuleLanguage } from '../entry';
import { getLocale } from '../i18n';
import { daysBetween, todayStr } from '../model';
import { goalYear } from './readers';
import { weeksPerPeriod } from './periods';
import {
  DONE_AFTER,
  DONE_BEFORE,
  ENGLISH_NUMBERS,
  ENGLISH_RATES,
  ENGLISH_STOP_WORDS,
  ICON_CATEGORIES,
  JAPANESE_DONE,
  JAPANESE_RHYTHMS,
  JAPANESE_UNITS,
  NEXT_YEAR_PHRASES,
  RULE_WORDS,
  STUCK_UNITS,
  THIS_YEAR_PHRASES,
  VIETNAMESE_CURRENCY,
  VIETNAMESE_MULTIPLIERS,
  YEAR_PREPOSITIONS,
  type ResolutionRate,
} from './resolutionWords';

export interface ResolutionDraft {
  readonly target: number | null;
  readonly unit: string | null;
  readonly milestoneTitle: string | null;
  readonly perPeriod: number | null;
  readonly every: 'week' | 'fortnight' | 'month' | null;
  readonly startValue: number | null;
  readonly startDate: string | null;
  readonly endDate: string | null;
  readonly icons: readonly string[];
}

export const EMPTY_DRAFT: ResolutionDraft = { target: null, unit: null, milestoneTitle: null, perPeriod: null, every: null, startValue: null, startDate: null, endDate: null, icons: [] };

export interface ParseResolutionOptions {
  readonly now?: number;
  readonly language?: string;
  readonly startDate?: string | null;
  readonly endDate?: string | null;
}

// ---- expressions ----------------------------------------------------------------------------------

const B = '(?<![\\p{L}\\p{N}])';
const E = '(?![\\p{L}\\p{N}])';
const CURRENCY = '[£$€¥]';

function esc(s: string): string {
  return s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

/** Alternatives as one expression, longest first so "a dozen" wins over "a"; spaces match any run of blanks. */
function alternatives(words: readonly string[]): string {
  return [...words]
    .sort((a, b) => b.length - a.length)
    .map((w) => esc(w).replace(/ /g, '\\s+').replace(/'/g, "['’]"))
    .join('|');
}

/** Whole phrases; one that starts with "/" may stick to what comes before it ("10km/tuần"). */
function phraseRe(words: readonly string[], flags = 'iu'): RegExp {
  const loose = words.filter((w) => w.startsWith('/'));
  const whole = words.filter((w) => !w.startsWith('/'));
  const parts = [whole.length ? `${B}(?:${alternatives(whole)})${E}` : '', loose.length ? `(?:${alternatives(loose)})${E}` : ''].filter(Boolean);
  return new RegExp(parts.join('|'), flags);
}

const RATE_ORDER: readonly ResolutionRate[] = ['fortnight', 'day', 'week', 'month', 'year'];

interface Compiled {
  readonly numbers: ReadonlyMap<string, number>;
  readonly one: RegExp | null;
  readonly stop: ReadonlySet<string>;
  readonly rates: readonly (readonly [ResolutionRate, RegExp])[];
  /** Any rate at all: most keystrokes have none, and this one pass spares the five. */
  readonly anyRate: RegExp;
  /** The rates anchored where the unit ends. */
  readonly rateAfter: readonly (readonly [ResolutionRate, RegExp])[];
  readonly of: RegExp | null;
  readonly place: RegExp | null;
}

function compile(lang: RuleLanguage | 'en'): Compiled {
  const words = lang === 'en' ? null : RULE_WORDS[lang];
  const numbers = new Map(Object.entries(words ? words.numbers : ENGLISH_NUMBERS));
  const rates = RATE_ORDER.map((r) => [r, phraseRe([...(words ? words.rates[r] : []), ...ENGLISH_RATES[r]], 'giu')] as const);
  const tail = (list: readonly string[]): RegExp => new RegExp(`^\\s*(?:${alternatives(list)})(?:\\s+|(?<=['’]))([^,;.()\\[\\]]+)`, 'iu');
  return {
    numbers,
    one: words ? new RegExp(`${B}(?:${alternatives(words.one)})${E}`, 'iu') : null,
    stop: new Set([...ENGLISH_STOP_WORDS, ...(words ? words.stop : [])]),
    rates,
    anyRate: new RegExp(rates.map(([, re]) => re.source).join('|'), 'iu'),
    rateAfter: RATE_ORDER.map((r) => [r, new RegExp(`^\\s*(?:${rates.find(([k]) => k === r)![1].source})`, 'iu')] as const),
    of: words && words.of.length ? tail(words.of) : lang === 'en' ? tail(['of']) : null,
    place: words && words.place.length ? new RegExp(`^\\s*((?:${alternatives(words.place)})\\s+[^,;.()\\[\\]]+)`, 'iu') : null,
  };
}

const compiled = new Map<RuleLanguage | 'en', Compiled>();
function tablesFor(lang: RuleLanguage | 'en'): Compiled {
  let c = compiled.get(lang);
  if (!c) {
    c = compile(lang);
    compiled.set(lang, c);
  }
  return c;
}

const YEAR_PREP = alternatives(YEAR_PREPOSITIONS);
const HAS_YEAR = /(?:19|20)\d\d/;
const YEAR_AT_END = new RegExp(`(?:${B}(?:${YEAR_PREP})\\s+)?(?<![\\p{L}\\p{N}.,£$€¥₫])((?:19|20)\\d{2})(?![\\d.,])\\s*年?[\\s.!]*$`, 'iu');
const YEAR_ANYWHERE = new RegExp(`${B}(?:${YEAR_PREP})\\s+((?:19|20)\\d{2})(?![\\p{L}\\p{N}])\\s*年?`, 'iu');
const THIS_YEAR = new RegExp(`${phraseRe(THIS_YEAR_PHRASES).source}|今年(?:中に)?`, 'giu');
const NEXT_YEAR = phraseRe(NEXT_YEAR_PHRASES, 'giu');

/** Already-done phrases stand after a comma or in brackets. */
const HAS_DONE_MARK = /[,(（、]/;
const DONE_NUM = '(\\d[\\d.,]*)';
const DONE_EN = [new RegExp(`[,(]\\s*${DONE_NUM}\\s+(?:${alternatives(DONE_AFTER.en)})${E}\\s*\\)?`, 'iu'), new RegExp(`[,(]\\s*(?:${alternatives(DONE_BEFORE.en)})\\s+${DONE_NUM}\\s*\\)?`, 'iu')];
const DONE_RULE = [
  new RegExp(`[,(]\\s*${DONE_NUM}\\s+(?:${alternatives(DONE_AFTER.rule)})${E}\\s*\\)?`, 'iu'),
  new RegExp(`[,(]\\s*(?:${alternatives(DONE_BEFORE.rule)})\\s+${DONE_NUM}\\s*\\)?`, 'iu'),
];
const DONE_JA = new RegExp(`[、(（]\\s*(\\d[\\d,]*)[^\\d]{0,3}?(?:${alternatives(JAPANESE_DONE)})\\s*[)）]?`, 'u');

const EN_NUMBER = new RegExp(`(?<![\\p{L}\\p{N}.,])(${CURRENCY})?(\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.(\\d+))?(\\p{L}+)?`, 'u');
const RULE_NUMBER = new RegExp(`(?<![\\p{L}\\p{N}.,])(R\\$|[£$€¥₫])?\\s?(\\d{1,3}(?:[.,\\u00a0\\u202f ]\\d{3})+(?!\\d)|\\d+)(?:[.,](\\d+))?(?:\\s?(R\\$|[£$€¥₫]))?(\\p{L}+)?`, 'u');
const VI_AFTER = new RegExp(`^\\s?(${alternatives(Object.keys(VIETNAMESE_MULTIPLIERS))})?${E}\\s?(?:(${alternatives(VIETNAMESE_CURRENCY)})${E})?`, 'iu');
const ARTICLE = new RegExp(`${B}(?:a|an)\\s+(?=\\p{L})`, 'giu');
const UNIT_WORD = /^\s+([\p{L}\p{M}'’%-]+)(?![\p{L}\p{N}])/u;

const JA_NUMBER = new RegExp(`(\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.(\\d+))?\\s*(${JAPANESE_UNITS.map(esc).join('|')})`, 'u');
const JA_RHYTHM = new RegExp(JAPANESE_RHYTHMS.map(([w]) => esc(w)).join('|'), 'u');
const JA_RHYTHM_OF = new Map(JAPANESE_RHYTHMS);

// The keyword table as lookups: whole words and phrases by their lower-case words, the "…" stems
// by prefix, and the Japanese words and signs by search. A word-by-word pass costs far less per
// keystroke than one expression with hundreds of alternatives tried at every position.
interface IconLookup {
  readonly phrases: ReadonlyMap<string, number>;
  readonly longest: number;
  readonly stems: readonly (readonly [string, number])[];
  readonly anywhere: readonly (readonly [string, number])[];
}

const WORD = /[\p{L}\p{M}\p{N}]+/gu;
const wordsOf = (text: string): string[] => text.toLowerCase().match(WORD) ?? [];

const ICON_LOOKUP: IconLookup = (() => {
  const phrases = new Map<string, number>();
  const stems: [string, number][] = [];
  const anywhere: [string, number][] = [];
  let longest = 1;
  ICON_CATEGORIES.forEach((c, i) => {
    for (const w of c.words) {
      if (w.endsWith('…')) stems.push([w.slice(0, -1).toLowerCase(), i]);
      else {
        const key = wordsOf(w).join(' ');
        if (!phrases.has(key)) phrases.set(key, i);
        longest = Math.max(longest, key.split(' ').length);
      }
    }
    for (const a of c.anywhere) anywhere.push([a.toLowerCase(), i]);
  });
  return { phrases, longest, stems, anywhere };
})();

/** The icons of the keyword met first in the text; at one place, the category listed first. */
function iconsOf(text: string): readonly string[] {
  const lower = text.toLowerCase();
  let best = { at: Infinity, category: Infinity };
  const offer = (at: number, category: number) => {
    if (at < best.at || (at === best.at && category < best.category)) best = { at, category };
  };
  for (const [sign, category] of ICON_LOOKUP.anywhere) {
    const at = lower.indexOf(sign);
    if (at >= 0) offer(at, category);
  }
  const words = [...lower.matchAll(WORD)];
  for (let i = 0; i < words.length; i++) {
    const at = words[i]!.index;
    if (at > best.at) break;
    let phrase = '';
    for (let n = 0; n < ICON_LOOKUP.longest && i + n < words.length; n++) {
      phrase = n === 0 ? words[i]![0] : `${phrase} ${words[i + n]![0]}`;
      const category = ICON_LOOKUP.phrases.get(phrase);
      if (category !== undefined) offer(at, category);
    }
    for (const [stem, category] of ICON_LOOKUP.stems) if (words[i]![0].startsWith(stem)) offer(at, category);
  }
  return Number.isFinite(best.category) ? ICON_CATEGORIES[best.category]!.icons : [];
}

// ---- small helpers --------------------------------------------------------------------------------

function blank(text: string, start: number, end: number): string {
  return text.slice(0, start) + ' '.repeat(end - start) + text.slice(end);
}

/** A number as typed: with a decimal comma in the rule languages, where a group of three is thousands. */
function readNumber(raw: string, decimalComma: boolean): number {
  const s = raw.replace(/[\s\u00a0\u202f]/g, '');
  if (!decimalComma) return Number(s.replace(/,/g, ''));
  const parts = s.split(/[.,]/);
  const last = parts[parts.length - 1]!;
  if (parts.length === 1 || last.length === 3) return Number(parts.join(''));
  return Number(`${parts.slice(0, -1).join('')}.${last}`);
}

function cleanTitle(text: string): string | null {
  const t = text.replace(/\s+/g, ' ').replace(/^[\s,;:–—-]+|[\s,;:–—-]+$/g, '');
  return t ? t.charAt(0).toUpperCase() + t.slice(1) : null;
}

function currentLanguage(): string {
  try {
    return getLocale();
  } catch {
    return 'en';
  }
}

interface Amount {
  readonly amount: number;
  readonly unit: string | null;
  readonly rate: ResolutionRate | null;
  readonly title: string | null;
}

// ---- the amount: English --------------------------------------------------------------------------

/** Up to three unit words from `at`, stopping at a stop word; returns them and where they end. */
function unitWords(text: string, at: number, stop: ReadonlySet<string>): { words: string[]; end: number } {
  const words: string[] = [];
  let end = at;
  while (words.length < 3) {
    const m = UNIT_WORD.exec(text.slice(end));
    if (!m) break;
    const word = m[1]!;
    if (stop.has(word.toLowerCase().split(/['’]/)[0]!)) break;
    words.push(word);
    end += m[0].length;
  }
  return { words, end };
}

function rateAt(c: Compiled, text: string, at: number): { rate: ResolutionRate; end: number } | null {
  const rest = text.slice(at);
  if (!c.anyRate.test(rest)) return null;
  for (const [rate, re] of c.rateAfter) {
    const m = re.exec(rest);
    if (m) return { rate, end: at + m[0].length };
  }
  return null;
}

interface NumberHit {
  readonly start: number;
  readonly end: number;
  readonly amount: number;
  readonly unit: string | null;
}

/** The first number word, two-word ones ("a dozen") before one-word ones, found word by word. */
function numberWordIn(c: Compiled, text: string): { index: number; end: number; value: number } | null {
  const words = [...text.matchAll(WORD)];
  for (let i = 0; i < words.length; i++) {
    const word = words[i]!;
    const next = words[i + 1];
    const pair = next && /^\s+$/.test(text.slice(word.index + word[0].length, next.index)) ? c.numbers.get(`${word[0]} ${next[0]}`.toLowerCase()) : undefined;
    if (pair !== undefined) return { index: word.index, end: next!.index + next![0].length, value: pair };
    const one = c.numbers.get(word[0].toLowerCase());
    if (one !== undefined) return { index: word.index, end: word.index + word[0].length, value: one };
  }
  return null;
}

function englishNumber(c: Compiled, text: string): NumberHit | null {
  const n = EN_NUMBER.exec(text);
  const w = numberWordIn(c, text);
  if (n && (!w || n.index <= w.index)) {
    let amount = Number(`${n[2]!.replace(/,/g, '')}${n[3] ? `.${n[3]}` : ''}`);
    const stuck = n[4]?.toLowerCase() ?? '';
    if (stuck === 'k') amount *= 1000;
    const unit = n[1] ?? (stuck && stuck !== 'k' && STUCK_UNITS.includes(stuck) ? stuck : null);
    return { start: n.index, end: n.index + n[0].length, amount, unit };
  }
  if (w) return { start: w.index, end: w.end, amount: w.value, unit: null };
  return null;
}

function englishAmount(text: string): Amount | null {
  const c = tablesFor('en');
  let hit = englishNumber(c, text);
  let work = text;
  if (!hit) {
    // "a book a week": the article counts as one, but only with a rate after its word.
    for (const m of text.matchAll(ARTICLE)) {
      const after = m.index + m[0].trimEnd().length;
      const u = unitWords(text, after, c.stop);
      const r = u.words.length ? rateAt(c, text, u.end) : null;
      if (r) {
        hit = { start: m.index, end: after, amount: 1, unit: null };
        break;
      }
    }
    if (!hit) return null;
  }
  const units = hit.unit ? { words: [], end: hit.end } : unitWords(work, hit.end, c.stop);
  const rate = rateAt(c, work, units.end);
  let end = units.end;
  if (rate) {
    work = blank(work, units.end, rate.end);
    end = rate.end;
  }
  const amount = Math.round(hit.amount);
  if (!(amount > 0)) return null;
  const unit = hit.unit ?? (units.words.length ? units.words.join(' ') : null);
  const of = c.of?.exec(work.slice(end));
  const title = cleanTitle(`${work.slice(0, hit.start)} ${of ? of[1]! : ''}`);
  return { amount, unit, rate: rate?.rate ?? null, title };
}

// ---- the amount: the rule languages ---------------------------------------------------------------

function findRate(c: Compiled, text: string, from: number, to: number): { rate: ResolutionRate; start: number; end: number } | null {
  if (!c.anyRate.test(text.slice(from, to))) return null;
  for (const [rate, re] of c.rates) {
    re.lastIndex = 0;
    for (const m of text.matchAll(re)) {
      if (m.index >= from && m.index + m[0].length <= to) return { rate, start: m.index, end: m.index + m[0].length };
    }
  }
  return null;
}

function ruleNumber(c: Compiled, lang: RuleLanguage, text: string): NumberHit | null {
  const n = RULE_NUMBER.exec(text);
  const w = numberWordIn(c, text);
  if (n && (!w || n.index <= w.index)) {
    // Groups of three after a separator were taken as thousands; what is left after one is a decimal.
    let amount = Number(`${n[2]!.replace(/[^\d]/g, '')}${n[3] ? `.${n[3]}` : ''}`);
    let end = n.index + n[0].length;
    let unit = n[1] ?? n[4] ?? null;
    const stuck = n[5]?.toLowerCase() ?? '';
    if (stuck === 'k') amount *= 1000;
    else if (lang === 'vi' && stuck in VIETNAMESE_MULTIPLIERS) amount *= VIETNAMESE_MULTIPLIERS[stuck]!;
    else if (lang === 'vi' && VIETNAMESE_CURRENCY.includes(stuck)) unit = '₫';
    else if (stuck && STUCK_UNITS.includes(stuck) && !unit) unit = stuck;
    if (lang === 'vi' && !unit && !stuck) {
      const v = VI_AFTER.exec(text.slice(end));
      if (v && v[0].trim()) {
        if (v[1]) amount *= VIETNAMESE_MULTIPLIERS[v[1].toLowerCase()] ?? 1;
        if (v[2]) unit = '₫';
        end += v[0].length;
      }
    }
    return { start: n.index, end, amount, unit };
  }
  if (w) return { start: w.index, end: w.end, amount: w.value, unit: null };
  return null;
}

function ruleAmount(lang: RuleLanguage, text: string): Amount | null {
  const c = tablesFor(lang);
  const words = RULE_WORDS[lang];
  let work = text;
  let hit = ruleNumber(c, lang, work);
  let rate: { rate: ResolutionRate; start: number; end: number } | null;
  if (hit) {
    rate = findRate(c, work, hit.end, work.length) ?? findRate(c, work, 0, hit.start);
    if (rate) work = blank(work, rate.start, rate.end);
  } else {
    // A word for one counts only with a rate, which must not be the one the word starts.
    rate = findRate(c, work, 0, work.length);
    if (!rate || !c.one) return null;
    work = blank(work, rate.start, rate.end);
    const m = c.one.exec(work);
    if (!m) return null;
    hit = { start: m.index, end: m.index + m[0].length, amount: 1, unit: null };
  }
  const amount = Math.round(hit.amount);
  if (!(amount > 0)) return null;
  const units = hit.unit ? { words: [], end: hit.end } : unitWords(work, hit.end, c.stop);
  const before = work.slice(0, hit.start);
  const after = work.slice(units.end);
  let title: string | null;
  if (words.verbLast) {
    // German puts the verb last: "24 Bücher lesen" reads "Bücher" as the unit and "lesen" as what to do.
    const verb = units.words.length >= 2 && !after.trim() ? units.words.pop()! : '';
    title = cleanTitle(`${before} ${verb} ${after}`);
  } else {
    const of = c.of?.exec(after);
    const place = of ? null : c.place?.exec(after);
    title = cleanTitle(`${before} ${of ? of[1]! : place ? place[1]! : ''}`);
  }
  const unit = hit.unit ?? (units.words.length ? units.words.join(' ') : null);
  return { amount, unit, rate: rate?.rate ?? null, title };
}

// ---- the amount: Japanese -------------------------------------------------------------------------

function japaneseAmount(text: string): Amount | null {
  let work = text;
  const r = JA_RHYTHM.exec(work);
  const rate = r ? JA_RHYTHM_OF.get(r[0])! : null;
  if (r) work = blank(work, r.index, r.index + r[0].length);
  const n = JA_NUMBER.exec(work);
  if (!n) return null;
  let amount = Number(`${n[1]!.replace(/,/g, '')}${n[2] ? `.${n[2]}` : ''}`);
  let unit = n[3]!;
  if (unit === '万円') {
    amount *= 10_000;
    unit = '円';
  }
  amount = Math.round(amount);
  if (!(amount > 0)) return null;
  const before = work.slice(0, n.index).replace(/[、\s]+$/u, '');
  const after = work.slice(n.index + n[0].length).replace(/^[をのにで、\s]+/u, '');
  const title = `${before}${after}`.replace(/\s+/g, '').replace(/[、,。]+$/u, '');
  return { amount, unit, rate, title: title || null };
}

// ---- the pipeline ---------------------------------------------------------------------------------

function yearOf(day: string): number {
  return Number(day.slice(0, 4));
}

/** Reads a resolution typed as one sentence into a draft of its fields. */
export function parseResolution(text: string, options: ParseResolutionOptions = {}): ResolutionDraft {
  const typed = (typeof text === 'string' ? text : '').trim().normalize('NFC');
  if (!typed) return EMPTY_DRAFT;
  const now = options.now ?? Date.now();
  const today = todayStr(now);
  const thisYear = yearOf(today);
  const language = options.language ?? currentLanguage();

  const japanese = JAPANESE_SCRIPT.test(typed);
  let work = japanese ? normalizeJapanese(typed) : typed;
  const lang = japanese ? null : (chooseRuleLanguages(work, language)[0] ?? null);

  let startDate: string | null = null;
  let endDate: string | null = null;

  // A year: only one near enough to plan for sets the dates; any other is just taken out.
  const year = HAS_YEAR.test(work) ? (YEAR_AT_END.exec(work) ?? YEAR_ANYWHERE.exec(work)) : null;
  if (year) {
    const y = Number(year[1]);
    if (y >= thisYear && y <= thisYear + 5) {
      endDate = goalYear(y).endDate;
      if (y !== thisYear) startDate = goalYear(y).startDate;
    }
    work = blank(work, year.index, year.index + year[0].length);
  }
  for (const m of work.matchAll(THIS_YEAR)) work = blank(work, m.index, m.index + m[0].length);
  for (const m of work.matchAll(NEXT_YEAR)) {
    ({ startDate, endDate } = goalYear(thisYear + 1));
    work = blank(work, m.index, m.index + m[0].length);
  }

  // A deadline is read the way a task's is.
  const parsed = parseTaskInput(work, { now, language });
  if (parsed.deadline) {
    endDate = parsed.deadline.date;
    for (const m of parsed.matches) if (m.kind === 'deadline') work = blank(work, m.start, m.end);
  }

  let startValue: number | null = null;
  const doneRes = !HAS_DONE_MARK.test(work) ? [] : japanese ? [DONE_JA] : lang ? [...DONE_RULE, ...DONE_EN] : DONE_EN;
  for (const re of doneRes) {
    const m = re.exec(work);
    if (!m) continue;
    const value = Math.round(readNumber(m[1]!, !!lang));
    if (value >= 0 && Number.isFinite(value)) startValue = value;
    work = blank(work, m.index, m.index + m[0].length);
    break;
  }

  const icons = iconsOf(typed);
  const found = japanese ? japaneseAmount(work) : lang ? ruleAmount(lang, work) : englishAmount(work);
  if (!found) return { ...EMPTY_DRAFT, startDate, endDate, startValue, icons };

  const base = { unit: found.unit, milestoneTitle: found.title, startValue, startDate, endDate, icons };
  if (!found.rate || found.rate === 'year') return { ...base, target: found.amount, perPeriod: null, every: null };

  const every = found.rate === 'day' ? 'week' : found.rate;
  const perPeriod = found.rate === 'day' ? found.amount * 7 : found.amount;
  const start = startDate ?? options.startDate ?? goalYear(thisYear).startDate;
  const from = start > today ? start : today;
  const to = endDate ?? options.endDate ?? goalYear(thisYear).endDate;
  const weeks = Math.max(1, (daysBetween(from, to) + 1) / 7);
  const raw = weeks / weeksPerPeriod(every);
  const periods = every === 'month' ? Math.round(raw) : Math.floor(raw + 1e-9);
  return { ...base, target: Math.max(perPeriod, perPeriod * periods), perPeriod, every };
}
