// English repeat rules, repeat ends and the noise filter for the English date parser's results.
// Every expression is a sequence of literal words with bounded white space between them.

import type { NthWeek, Recurrence } from '../model';
import type { EstimateWords, UnitName } from './ruleTables';

const S = '\\s{1,24}';
const B = '(?<![\\p{L}\\p{N}])';
const E = '(?![\\p{L}\\p{N}])';

export const WEEKDAY = '(?:sun|mon|tues?|weds?|thu(?:rs?)?|fri|sat)(?:[a-z]{0,5}day)?s?';
const MONTH = '(?:jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?|sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)';
const NTH = '(first|1st|second|2nd|third|3rd|fourth|4th|last|final)';
const NTH_NO_SECOND = '(first|1st|third|3rd|fourth|4th|last|final)';
const DAYLIST = `${WEEKDAY}(?:(?:\\s{0,4},\\s{0,4}(?:and\\s{1,4})?|\\s{1,4}(?:and|&)\\s{1,4}|\\s{0,4}&\\s{0,4}|\\s{1,4})${WEEKDAY}){0,6}`;
const EVERY_YEAR = '(?:every\\s{1,4}year|each\\s{1,4}year|yearly|annually)';

const WEEKDAY_FULL = /^(?:sun|mon|tues?|weds?|thu(?:rs?)?|fri|sat)(?:[a-z]{0,5}day)?s?$/i;

/** The weekday (0 Sunday) of an English weekday word, or -1. */
export function englishWeekday(word: string): number {
  const w = word.toLowerCase();
  if (!WEEKDAY_FULL.test(w)) return -1;
  const stems = ['su', 'mo', 'tu', 'we', 'th', 'fr', 'sa'];
  return stems.indexOf(w.slice(0, 2));
}

function monthNumber(word: string): number {
  const names = ['jan', 'feb', 'mar', 'apr', 'may', 'jun', 'jul', 'aug', 'sep', 'oct', 'nov', 'dec'];
  return names.indexOf(word.toLowerCase().slice(0, 3)) + 1;
}

function nthValue(word: string): NthWeek {
  const w = word.toLowerCase();
  if (w === 'first' || w === '1st') return 1;
  if (w === 'second' || w === '2nd') return 2;
  if (w === 'third' || w === '3rd') return 3;
  if (w === 'fourth' || w === '4th') return 4;
  return -1;
}

function intervalWord(word: string | undefined): number {
  if (word === undefined) return 1;
  const w = word.toLowerCase();
  if (w === 'other' || w === 'second' || w === '2nd') return 2;
  if (w === 'third') return 3;
  return Number(w);
}

export interface Found {
  readonly start: number;
  readonly end: number;
}

export interface EnglishRepeat extends Found {
  readonly rule: Recurrence;
  /** For a yearly nth-weekday rule, the month its first date lies in (1 to 12). */
  readonly month: number | null;
}

function re(source: string): RegExp {
  return new RegExp(`${B}${source}${E}`, 'iu');
}

type NthRule = { re: RegExp; yearly: boolean; interval: boolean; noSecond?: boolean };

const WD = `(${WEEKDAY})`;
const ON_THE = `(?:on${S})?(?:the${S})?`;
const NTH_RULES: readonly NthRule[] = [
  { re: re(`(?:every|each)${S}${NTH}${S}${WD}${S}(?:of|in)${S}(${MONTH})(?:${S}(?:every|each)${S}year)?`), yearly: true, interval: false },
  { re: re(`${ON_THE}${NTH}${S}${WD}${S}(?:of|in)${S}(${MONTH})${S}${EVERY_YEAR}`), yearly: true, interval: false },
  { re: re(`${EVERY_YEAR}${S}on${S}(?:the${S})?${NTH}${S}${WD}${S}(?:of|in)${S}(${MONTH})`), yearly: true, interval: false },
  { re: re(`(?:every|each)${S}(\\d{1,3}|other|second|third)${S}months?${S}on${S}(?:the${S})?${NTH}${S}${WD}`), yearly: false, interval: true },
  { re: re(`(?:every|each)${S}month${S}on${S}(?:the${S})?${NTH}${S}${WD}`), yearly: false, interval: false },
  { re: re(`monthly${S}on${S}(?:the${S})?${NTH}${S}${WD}`), yearly: false, interval: false },
  { re: re(`(?:every|each)${S}${NTH}${S}${WD}${S}of${S}(?:(?:the|every|each)${S})?month`), yearly: false, interval: false },
  { re: re(`(?:every|each)${S}${NTH}${S}${WD}${S}(?:in${S})?(?:every|each)${S}month`), yearly: false, interval: false },
  { re: re(`${ON_THE}${NTH}${S}${WD}${S}of${S}(?:(?:the|every|each)${S})?month`), yearly: false, interval: false },
  { re: re(`${ON_THE}${NTH}${S}${WD}${S}(?:in${S})?(?:every|each)${S}month`), yearly: false, interval: false },
  { re: re(`${ON_THE}${NTH}${S}${WD}${S}monthly`), yearly: false, interval: false },
  { re: re(`(?:every|each)${S}${NTH_NO_SECOND}${S}${WD}`), yearly: false, interval: false },
];

/** Nth-weekday rules: the first listed rule that matches anywhere wins. */
export function readNthWeekdayRule(text: string): EnglishRepeat | null {
  for (const r of NTH_RULES) {
    const m = r.re.exec(text);
    if (!m) continue;
    const groups = m.slice(1).filter((g) => g !== undefined);
    let interval = 1;
    if (r.interval) interval = intervalWord(groups.shift());
    const nth = nthValue(groups[0]!);
    const weekday = englishWeekday(groups[1]!);
    if (weekday < 0 || !(interval >= 1 && interval <= 120)) continue;
    const month = r.yearly ? monthNumber(groups[2]!) : null;
    const rule: Recurrence = { freq: r.yearly ? 'yearly' : 'monthly', interval, byNthWeekday: { nth, weekday } };
    return { start: m.index, end: m.index + m[0].length, rule, month };
  }
  return null;
}

function daysOfList(list: string): number[] {
  const words = list.match(new RegExp(WEEKDAY, 'giu')) ?? [];
  return [...new Set(words.map(englishWeekday).filter((d) => d >= 0))].sort((a, b) => a - b);
}

const R_WEEKDAYS = re(`(?:every${S})?(?:weekdays?|workdays?|work${S}days?)`);
const R_EVERY_N_DAYS = re(`(?:every|each)${S}(other|second|2nd|\\d{1,2})${S}(${DAYLIST})`);
const R_ALTERNATE = re(`(?:alternate|alternating)${S}(${DAYLIST})`);
const R_DAYLIST = re(`(?:(every|each|on)${S})?(${DAYLIST})`);
const R_EVERY_UNIT = re(`every${S}(\\d{1,3}|other|second|third)${S}(day|week|month|year)s?`);
const R_FORTNIGHT = re(`fortnightly|biweekly|bi-weekly|every${S}fortnight`);
const R_EVERYDAY = new RegExp(`${B}every-?day(?=\\s*$|\\s{1,24}(?:at|@|from|starting|beginning|until|till|through|for|on|in)${E}|\\s{1,24}@|\\s{1,24}\\d)`, 'iu');
const R_EVERY_ONE = re(`every${S}(day|week|month|year)|(daily|weekly|monthly|yearly|annually)`);

const FREQ_OF: Readonly<Record<string, Recurrence['freq']>> = {
  day: 'daily',
  week: 'weekly',
  month: 'monthly',
  year: 'yearly',
  daily: 'daily',
  weekly: 'weekly',
  monthly: 'monthly',
  yearly: 'yearly',
  annually: 'yearly',
};

function found(m: RegExpExecArray, rule: Recurrence): EnglishRepeat {
  return { start: m.index, end: m.index + m[0].length, rule, month: null };
}

function firstMatch(r: RegExp, text: string, accept: (m: RegExpExecArray) => EnglishRepeat | null): EnglishRepeat | null {
  const g = new RegExp(r.source, 'giu');
  for (let m = g.exec(text); m; m = g.exec(text)) {
    const v = accept(m);
    if (v) return v;
    g.lastIndex = m.index + 1;
  }
  return null;
}

/** The English repeat rules, in order; the first that matches wins. */
export function readEnglishRepeat(text: string): EnglishRepeat | null {
  const steps: (() => EnglishRepeat | null)[] = [
    () => firstMatch(R_WEEKDAYS, text, (m) => found(m, { freq: 'weekdays', interval: 1 })),
    () =>
      firstMatch(R_EVERY_N_DAYS, text, (m) => {
        const n = intervalWord(m[1]);
        const days = daysOfList(m[2]!);
        return n >= 1 && n <= 52 && days.length ? found(m, { freq: 'weekly', interval: n, byWeekday: days }) : null;
      }) ??
      firstMatch(R_ALTERNATE, text, (m) => {
        const days = daysOfList(m[1]!);
        return days.length ? found(m, { freq: 'weekly', interval: 2, byWeekday: days }) : null;
      }),
    () =>
      firstMatch(R_DAYLIST, text, (m) => {
        const words = m[2]!.match(new RegExp(WEEKDAY, 'giu')) ?? [];
        const lead = m[1]?.toLowerCase();
        const plural = words.length > 0 && words.every((w) => /days$/i.test(w));
        if (!(lead === 'every' || lead === 'each' || plural)) return null;
        const days = daysOfList(m[2]!);
        if (!days.length) return null;
        // "on" is not part of the rule unless the list itself makes one
        return found(m, { freq: 'weekly', interval: 1, byWeekday: days });
      }),
    () =>
      firstMatch(R_EVERY_UNIT, text, (m) => {
        const n = intervalWord(m[1]);
        return n >= 1 && n <= 365 ? found(m, { freq: FREQ_OF[m[2]!.toLowerCase()]!, interval: n }) : null;
      }),
    () => firstMatch(R_FORTNIGHT, text, (m) => found(m, { freq: 'weekly', interval: 2 })),
    () => firstMatch(R_EVERYDAY, text, (m) => found(m, { freq: 'daily', interval: 1 })),
    () => firstMatch(R_EVERY_ONE, text, (m) => found(m, { freq: FREQ_OF[(m[1] ?? m[2])!.toLowerCase()]!, interval: 1 })),
  ];
  for (const step of steps) {
    const r = step();
    if (r) return r;
  }
  return null;
}

// ---------------------------------------------------------------------------------------------
// Repeat ends

export const UNTIL_WORD = new RegExp(`${B}(?:until|till|til|through|thru|ending(?:${S}on)?)${S}`, 'giu');

const NUMBER_WORDS: Readonly<Record<string, number>> = {
  a: 1,
  one: 1,
  two: 2,
  three: 3,
  four: 4,
  five: 5,
  six: 6,
  eight: 8,
  ten: 10,
  twelve: 12,
};

const R_COUNT = new RegExp(`${B}(?:for${S})?(\\d{1,3})${S}(?:times|occurrences)${E}`, 'giu');
const R_SPAN = new RegExp(`${B}for${S}(\\d{1,3}|a|one|two|three|four|five|six|eight|ten|twelve)${S}(day|week|month|year)s?${E}`, 'giu');

export interface EnglishCount extends Found {
  readonly count?: number;
  readonly span?: { readonly unit: UnitName; readonly n: number };
}

/** A count end, skipping one that stands directly before the repeat phrase; else a span end. */
export function readEnglishCount(text: string, repeatStart: number): EnglishCount | null {
  R_COUNT.lastIndex = 0;
  for (let m = R_COUNT.exec(text); m; m = R_COUNT.exec(text)) {
    const end = m.index + m[0].length;
    const n = Number(m[1]);
    if (/^\s*$/.test(text.slice(end, repeatStart)) && repeatStart >= end) continue;
    if (n >= 1) return { start: m.index, end, count: n };
  }
  R_SPAN.lastIndex = 0;
  const s = R_SPAN.exec(text);
  if (s) {
    const w = s[1]!.toLowerCase();
    const n = /^\d+$/.test(w) ? Number(w) : NUMBER_WORDS[w]!;
    if (n >= 1) return { start: s.index, end: s.index + s[0].length, span: { unit: s[2]!.toLowerCase() as UnitName, n } };
  }
  return null;
}

/** English estimate words; "est" only outside French, where it is a word of every sentence. */
export const ENGLISH_ESTIMATE: EstimateWords & { readonly notInFrench: readonly string[] } = {
  leads: ['estimated', 'estimate', 'duration'],
  hours: ['hours', 'hour', 'hrs', 'hr', 'h'],
  minutes: ['minutes', 'minute', 'mins', 'min', 'm'],
  notInFrench: ['est.', 'est'],
};

// ---------------------------------------------------------------------------------------------
// Noise filter

/** What may follow a date: the end, punctuation, a time, or one of these words. */
export const DATE_FOLLOWERS = 'at|from|until|till|by|before|after|and|or|for|with|to|so|then|if|because|please';
const FOLLOWS = new RegExp(`^\\s*(?:$|[^\\p{L}\\p{N}\\s]|\\d|(?:${DATE_FOLLOWERS})${E})`, 'iu');

export function followsDate(rest: string): boolean {
  return FOLLOWS.test(rest.slice(0, 64));
}

export const LEAD_WORDS = 'at|on|by|in|due|for|the|from|until|till|before|to|starting|beginning|commencing';

const UNIT_WORD = '(?:sec|second|min|minute|hour|day|week|month|year)s?';
const NOISE = [/^\d{1,2}$/, new RegExp(`^${MONTH}(?:\\s+(?:of|the))?$`, 'i'), /^(?:a|the)$/i, new RegExp(`^(?:a|an|the|\\d+)\\s+${UNIT_WORD}$`, 'i'), /^\d{1,2}\s*h$/i, /^(?:a|an|the)\s+\S+$/i];
const WEEKDAY_ONLY = new RegExp(`^${WEEKDAY}$`, 'i');
const PART_OF_DAY = /^(?:morning|afternoon|evening|night|noon|midday|midnight)$/i;
const WEEKDAY_LEADS = /(?:^|\s)(?:on|by|due|before|from|until|till|this|next|every|starting|beginning|commencing)\s+$/i;
const ARTICLE_BEFORE = /(?:^|\s)(?:the|a|an|my|our|your|their|his|her|its)\s+$/i;
const LEAD_BEFORE = new RegExp(`(?:^|\\s)(?:${LEAD_WORDS})\\s+$`, 'i');

/** True when a result of the English date parser is noise rather than a date. */
export function isNoise(text: string, index: number, matched: string): boolean {
  const t = matched.trim().toLowerCase();
  const before = text.slice(Math.max(0, index - 32), index);
  const rest = text.slice(index + matched.length);
  if (NOISE.some((r) => r.test(t))) return true;
  if (/^(?:at\s+)?\d{1,2}$/.test(t) && !followsDate(rest)) return true;
  if (WEEKDAY_ONLY.test(t)) {
    const short = !/day$/i.test(t);
    if (!WEEKDAY_LEADS.test(before) && !followsDate(rest) && (short || ARTICLE_BEFORE.test(before))) return true;
  }
  if (PART_OF_DAY.test(t) && !LEAD_BEFORE.test(before)) return true;
  return false;
}
