import {
  addDays,
  addUnit,
  dayOfMonthAhead,
  dayText,
  firstRepeatDay,
  lastDayOfMonth,
  minutesOfTime,
  nextWeekday,
  repeatPicksDays,
  timeOfMinutes,
  timeText,
  toTimeStr,
  todayStr,
  untilAfterTimes,
} from '../model';
import type { Due, Recurrence } from '../model';
import { getLocale } from '../i18n';
import { parseEnglishDates } from './englishDates';
import type { EnglishDate } from './englishDates';
import { LEAD_WORDS, UNTIL_WORD, isNoise, readEnglishCount, readEnglishRepeat, readNthWeekdayRule } from './englishRules';
import { JAPANESE_SCRIPT, normalizeJapanese, readJapaneseDate, readJapaneseEnd, readJapaneseRepeat } from './japanese';
import { chooseRuleLanguages } from './ruleCompile';
import { readLangDate } from './ruleDates';
import type { LangPiece } from './ruleDates';
import { readLangEnd, readLangRepeat } from './ruleRepeats';
import type { LangEnd } from './ruleRepeats';
import type { RuleLanguage, UnitName } from './ruleTables';
import { readEstimate } from './estimate';
import { B, E, PROTECT, Parse, S, protect, readList, readPriority, readTags, type ParseMatch } from './markers';
import { composedWork, fill, insertAt } from './workText';

export type { MatchKind, ParseMatch } from './markers';

export interface ParsedTaskInput {
  title: string;
  due: Due | null;
  deadline: Due | null;
  hasExplicitDate: boolean;
  recurrence: Recurrence | null;
  priority: 0 | 1 | 2 | 3;
  tags: string[];
  listName: string | null;
  target: number | null;
  targetUnit: string | null;
  estimateMinutes: number | null;
  matches: ParseMatch[];
}

export interface ParseOptions {
  now?: number | Date;
  knownLists?: readonly string[];
  keepAsText?: readonly string[];
  day?: string | null;
  estimates?: boolean;
  language?: string;
}

/**
 * Text beyond this many code units is kept in the title but not read for dates and rules: a task
 * title is short, and outside text (imports, mail subjects, agent requests) must parse in bounded time.
 */
export const READ_LIMIT = 2000;
// ---------------------------------------------------------------------------------------------
// English amounts and clock times before the date rules

const CLOCK = new RegExp(`${B}at${S}(\\d{1,2})(\\d{2})(?!\\d)(?:\\s{0,2}(am|pm)${E})?`, 'giu');

function insertClockColons(p: Parse): void {
  const points: number[] = [];
  CLOCK.lastIndex = 0;
  for (let m = CLOCK.exec(p.text); m; m = CLOCK.exec(p.text)) {
    const h = Number(m[1]);
    const min = Number(m[2]);
    const ampm = m[3] !== undefined;
    if (h > 23 || min > 59 || (ampm && (h < 1 || h > 12))) continue;
    const digitsEnd = m.index + m[0].length - (ampm ? m[0].length - m[0].search(/\d{2}(?!\d)/) - 2 : 0);
    points.push(digitsEnd - 2);
  }
  for (const at of points.reverse()) insertAt(p.w, at, ':');
}

const TARGET_NUMBER = '(\\d{1,3}(?:,\\d{3}){1,4}|\\d{1,12})(?:\\.\\d{1,6})?';
const TARGET_UNIT = '(%[\\p{L}]{0,30}|\\p{L}[\\p{L}]{0,30})';
const TARGET_BEFORE = new RegExp(`${B}(?:target|goal)\\s{1,24}:?\\s{0,3}${TARGET_NUMBER}(?:\\s{0,3}${TARGET_UNIT})?`, 'iu');
const TARGET_AFTER = new RegExp(`${B}${TARGET_NUMBER}(?:\\s{0,3}${TARGET_UNIT})?\\s{1,24}(?:target|goal)${E}`, 'iu');

function readTarget(p: Parse): { target: number; unit: string | null } | null {
  for (const re of [TARGET_BEFORE, TARGET_AFTER]) {
    const m = re.exec(p.text);
    if (!m) continue;
    const whole = m[0];
    const numText = /\d[\d,]*(?:\.\d+)?/.exec(whole)![0];
    const n = Math.round(Number(numText.replace(/,/g, '')));
    if (!(n > 0)) continue;
    let unit = m[2] ?? null;
    if (unit && /^(?:target|goal)$/i.test(unit)) unit = null;
    p.take('target', m.index, m.index + whole.length);
    return { target: n, unit: unit ? unit.toLowerCase() : null };
  }
  return null;
}

// ---------------------------------------------------------------------------------------------
// State of the date steps

interface DateState {
  due: Due | null;
  deadline: Due | null;
  explicit: boolean;
  rule: Recurrence | null;
  ruleStart: number;
  ruleMonth: number | null;
  ruleFirstDay: string | null;
  endCount: number | null;
  endSpan: { unit: UnitName; n: number } | null;
  until: string | null;
  ambiguous: { h: number; m: number } | null;
}

function picksDays(s: DateState): boolean {
  return s.rule !== null && repeatPicksDays(s.rule);
}

function certainDay(r: EnglishDate): boolean {
  return r.start.isCertain('day') || r.start.isCertain('weekday') || r.start.isCertain('month');
}

function readUntilEnglish(p: Parse, now: Date, s: DateState): boolean {
  UNTIL_WORD.lastIndex = 0;
  for (let m = UNTIL_WORD.exec(p.text); m; m = UNTIL_WORD.exec(p.text)) {
    const at = m.index + m[0].length;
    const slice = p.text.slice(at, at + 80);
    const r = parseEnglishDates(slice, now, { forwardDate: true })[0];
    if (!r || r.index !== 0 || !certainDay(r)) continue;
    const d = r.start.date();
    let until = todayStr(d);
    if (!r.start.isCertain('day') && !r.start.isCertain('weekday') && r.start.isCertain('month')) {
      until = lastDayOfMonth(d.getFullYear(), d.getMonth() + 1);
    }
    s.until = until;
    p.take('recurrence', m.index, at + r.text.length);
    return true;
  }
  return false;
}

function applyLangEnd(p: Parse, e: LangEnd, s: DateState, today: string): void {
  if (e.until !== undefined) {
    const first = s.due?.date ?? s.ruleFirstDay ?? today;
    const second = s.rule ? addUnit(first, unitOfFreq(s.rule), Math.max(1, s.rule.interval)) : first;
    if (e.until < second) return;
    s.until = e.until;
  } else if (e.count !== undefined) {
    if (/^\s*$/.test(p.text.slice(e.end, s.ruleStart)) && s.ruleStart >= e.end) return;
    s.endCount = e.count;
  } else if (e.span) {
    s.endSpan = e.span;
  }
  p.take('recurrence', e.start, e.end);
}

function unitOfFreq(rule: Recurrence): UnitName {
  if (rule.freq === 'monthly') return 'month';
  if (rule.freq === 'yearly') return 'year';
  if (rule.freq === 'weekly') return 'week';
  return 'day';
}

/** A time-only due: today at that time, or tomorrow when passed; under a day-picking rule, its first day. */
function timeOnlyDay(s: DateState, today: string, nowTime: string, time: string): string {
  let day = minutesOfTime(time) <= minutesOfTime(nowTime) ? addDays(today, 1) : today;
  if (s.rule && picksDays(s)) day = firstRepeatDay(s.rule, day);
  return day;
}

function applyLangPieces(p: Parse, langs: RuleLanguage[] | 'ja', s: DateState, today: string, nowTime: string): void {
  let earlierTime: string | null = null;
  for (let i = 0; i < 2; i++) {
    const piece: LangPiece | null = langs === 'ja' ? readJapaneseDate(p.text, today) : readLangDate(langs, p.text, today);
    if (!piece) return;
    if (piece.by && piece.day && !s.rule) {
      if (s.deadline) return;
      s.deadline = { date: piece.day, time: piece.time };
      p.take('deadline', piece.start, piece.end);
      continue;
    }
    if (s.due && s.explicit && piece.day) return;
    if (!piece.day) {
      const time = piece.time!;
      if (s.due) s.due = { date: s.due.date, time };
      else s.due = { date: timeOnlyDay(s, today, nowTime, time), time };
      earlierTime = time;
    } else {
      s.due = { date: piece.day, time: piece.time ?? earlierTime };
      s.explicit = true;
    }
    p.take('date', piece.start, piece.end);
  }
}

const TRUNCATED_DAY = /(?<![\p{L}\p{N}])(at|on|by|in|due|before|from|until|till)\s{1,24}(\p{L}{4,})\s*$/iu;
const FULL_DAYS = ['sunday', 'monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday'];

function readTruncatedWeekday(p: Parse, s: DateState, today: string): void {
  const m = TRUNCATED_DAY.exec(p.text);
  if (!m) return;
  const word = m[2]!.toLowerCase();
  const wd = FULL_DAYS.findIndex((d) => d.startsWith(word) && d !== word);
  if (wd < 0) return;
  const day = nextWeekday(today, wd);
  const by = /^(by|before)$/i.test(m[1]!);
  const end = m.index + m[1]!.length + m[0].slice(m[1]!.length).search(/\S/) + m[2]!.length;
  if (by && !s.rule && !s.deadline) {
    s.deadline = { date: day, time: null };
    p.take('deadline', m.index, end);
  } else if (!s.explicit) {
    s.due = { date: day, time: s.due?.time ?? null };
    s.explicit = true;
    p.take('date', m.index, end);
  }
}

const LEAD_BACK = new RegExp(`(?<![\\p{L}\\p{N}])(${LEAD_WORDS})\\s{1,24}$`, 'iu');

function applyEnglishDates(p: Parse, now: Date, s: DateState): void {
  const results = parseEnglishDates(p.text, now, { forwardDate: true });
  let taken = 0;
  for (const r of results) {
    if (taken >= 2) return;
    if (isNoise(p.text, r.index, r.text)) continue;
    let start = r.index;
    let byLead = false;
    for (let k = 0; k < 4; k++) {
      const lm = LEAD_BACK.exec(p.text.slice(Math.max(0, start - 40), start));
      if (!lm) break;
      if (/^(by|before)$/i.test(lm[1]!)) byLead = true;
      start -= lm[0].length;
    }
    const end = r.index + r.text.length;
    const sure = certainDay(r);
    const date = r.start.date();
    const hourSure = r.start.isCertain('hour');
    const time = hourSure ? timeText(r.start.get('hour') ?? 0, r.start.get('minute') ?? 0) : null;
    taken++;
    if (byLead && (sure || /\b(today|tonight|now)\b/i.test(r.text)) && !s.rule) {
      if (s.deadline) return;
      s.deadline = { date: todayStr(date), time };
      p.take('deadline', start, end);
      continue;
    }
    if (sure && s.due) return;
    if (!sure && s.due) {
      s.due = { date: s.due.date, time };
    } else {
      s.due = { date: todayStr(date), time };
      if (sure) s.explicit = true;
    }
    if (hourSure && !r.start.isCertain('meridiem')) {
      const h = r.start.get('hour') ?? 0;
      const hourText = /(\d{1,2})(?::\d{2})?/.exec(r.text);
      const h12 = h > 12 ? h - 12 : h;
      if (h12 >= 1 && h12 <= 11 && hourText && !hourText[1]!.startsWith('0')) {
        s.ambiguous = { h: h12, m: r.start.get('minute') ?? 0 };
      }
    }
    if (!sure && s.rule && picksDays(s)) s.due = { date: firstRepeatDay(s.rule, s.due.date), time: s.due.time };
    p.take('date', start, end);
  }
}

const MONTH_RE = '(jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?|sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)';
const NTH_DAY = new RegExp(
  `${B}(?:(?:starting|beginning|commencing|from)${S})?(?:(on|by|before|due)${S})?(?:${MONTH_RE}${S})?the${S}(\\d{1,2})(?:st|nd|rd|th)(?=\\s*(?:$|[^\\p{L}\\p{N}\\s]|\\d|(?:at|from|until|till|by|before|after|and|or|for|with|to|so|then|if|because|please)${E}))`,
  'iu',
);

function readDayOfMonth(p: Parse, s: DateState, today: string): void {
  const m = NTH_DAY.exec(p.text);
  if (!m) return;
  const n = Number(m[3]);
  if (n < 1 || n > 31) return;
  let day: string | null;
  if (m[2]) {
    const month = ['jan', 'feb', 'mar', 'apr', 'may', 'jun', 'jul', 'aug', 'sep', 'oct', 'nov', 'dec'].indexOf(m[2].slice(0, 3).toLowerCase()) + 1;
    const y = Number(today.slice(0, 4));
    const clamp = (yy: number) => (lastDayOfMonth(yy, month) < dayText(yy, month, n) ? lastDayOfMonth(yy, month) : dayText(yy, month, n));
    day = clamp(y) >= today ? clamp(y) : clamp(y + 1);
  } else {
    day = dayOfMonthAhead(today, n);
  }
  const by = m[1] !== undefined && /^(by|before)$/i.test(m[1]);
  if (by && !s.rule && !s.deadline) {
    s.deadline = { date: day, time: null };
    p.take('deadline', m.index, m.index + m[0].length);
  } else if (!s.explicit) {
    s.due = { date: day, time: s.due?.time ?? null };
    s.explicit = true;
    p.take('date', m.index, m.index + m[0].length);
  }
}

// ---------------------------------------------------------------------------------------------
// Title

const CJK = /[\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Han}\uFF66-\uFF9F]/u;

function buildTitle(typed: string, matches: readonly ParseMatch[], japanese: boolean): string {
  // Code units, so that match positions line up.
  const units = typed.split('');
  // 1: blanked (becomes white space), 2: removed outright
  const state = new Uint8Array(units.length);
  for (const m of matches) state.fill(1, m.start, m.end);
  // A piece directly followed by "," or "." goes together with the white space before it, so the
  // punctuation closes up on the preceding word.
  for (const m of [...matches].sort((a, b) => b.start - a.start)) {
    const next = typed[m.end];
    if (next !== ',' && next !== '.') continue;
    state.fill(2, m.start, m.end);
    for (let i = m.start - 1; i >= 0 && (state[i] !== 0 || /\s/.test(typed[i]!)); i--) state[i] = 2;
  }
  let out = '';
  for (let i = 0; i < units.length; i++) out += state[i] === 2 ? '' : state[i] === 1 ? '\u0000' : units[i];
  // NUL marks where a piece was taken out, until the joins between Japanese characters are decided.
  if (japanese) {
    // eslint-disable-next-line no-control-regex
    out = out.replace(/(?<=(.))\u0000+(?=(.))/gu, (run, a: string, b: string) => (CJK.test(a) && CJK.test(b) ? '' : ' '.repeat(run.length)));
  }
  // eslint-disable-next-line no-control-regex
  out = out.replace(/\u0000/g, ' ');
  return out.replace(/\s+/g, ' ').replace(/^[\s,;:-]+|[\s,;:-]+$/g, '');
}

// ---------------------------------------------------------------------------------------------

function currentLanguage(): string {
  try {
    return getLocale();
  } catch {
    return 'en';
  }
}

/** Reads typed task text into a title and structured fields, with the spans that produced them. */
export function parseTaskInput(text: string, options: ParseOptions = {}): ParsedTaskInput {
  const now = options.now instanceof Date ? options.now : new Date(options.now ?? Date.now());
  const today = todayStr(now);
  const nowTime = toTimeStr(now);
  const language = options.language ?? currentLanguage();
  const typed = typeof text === 'string' ? text : '';

  const p = new Parse(composedWork(typed));
  protect(p, options.keepAsText ?? []);
  // Beyond the read limit nothing is recognised; the text still comes back in the title.
  if (p.text.length > READ_LIMIT) fill(p.w, READ_LIMIT, p.text.length, PROTECT);
  insertClockColons(p);

  const japanese = JAPANESE_SCRIPT.test(p.text);
  if (japanese) p.w.text = normalizeJapanese(p.text);
  const langs: RuleLanguage[] = japanese ? [] : chooseRuleLanguages(p.text, language);

  const tags: string[] = [];
  readTags(p, tags);
  const listName = readList(p, options.knownLists ?? []);
  const estimateMinutes = options.estimates === false ? null : readEstimate(p, language.toLowerCase().startsWith('fr'));
  const target = readTarget(p);
  const priority = readPriority(p);

  const s: DateState = {
    due: null,
    deadline: null,
    explicit: false,
    rule: null,
    ruleStart: -1,
    ruleMonth: null,
    ruleFirstDay: null,
    endCount: null,
    endSpan: null,
    until: null,
    ambiguous: null,
  };

  // Repeat rule
  const nth = japanese ? null : readNthWeekdayRule(p.text);
  const english = nth ?? (japanese ? null : readEnglishRepeat(p.text));
  if (english) {
    s.rule = english.rule;
    s.ruleMonth = english.month;
    s.ruleStart = english.start;
    p.take('recurrence', english.start, english.end);
  } else {
    const lr = japanese ? readJapaneseRepeat(p.text, today) : langs.length ? readLangRepeat(langs, p.text, today) : null;
    if (lr) {
      s.rule = lr.rule;
      s.ruleStart = lr.start;
      s.ruleFirstDay = lr.firstDay;
      if (lr.firstDay) {
        s.due = { date: lr.firstDay, time: null };
        s.explicit = true;
      }
      p.take('recurrence', lr.start, lr.end);
    }
  }

  // End of the repeat
  if (s.rule) {
    let ended = false;
    if (!japanese) {
      ended = readUntilEnglish(p, now, s);
      if (!ended) {
        const c = readEnglishCount(p.text, s.ruleStart);
        if (c) {
          if (c.count !== undefined) s.endCount = c.count;
          else if (c.span) s.endSpan = c.span;
          p.take('recurrence', c.start, c.end);
          ended = true;
        }
      }
    }
    if (!ended) {
      const e = japanese ? readJapaneseEnd(p.text, today) : langs.length ? readLangEnd(langs, p.text, today) : null;
      if (e) applyLangEnd(p, e, s, today);
    }
  }

  if (japanese) applyLangPieces(p, 'ja', s, today, nowTime);
  else if (langs.length) applyLangPieces(p, langs, s, today, nowTime);
  if (!japanese) {
    readTruncatedWeekday(p, s, today);
    applyEnglishDates(p, now, s);
    readDayOfMonth(p, s, today);
  }

  // The rule places the due
  if (s.rule) {
    if (!s.due) {
      s.due = { date: firstRepeatDay(s.rule, today, s.ruleMonth ?? undefined), time: null };
    } else if (picksDays(s)) {
      s.due = { date: firstRepeatDay(s.rule, s.due.date), time: s.due.time };
    }
    if (picksDays(s)) s.explicit = true;
    let until = s.until;
    if (s.endCount !== null) until = untilAfterTimes(s.due, s.rule, s.endCount);
    else if (s.endSpan) until = addDays(addUnit(s.due.date, s.endSpan.unit, s.endSpan.n), -1);
    if (until && until >= s.due.date) s.rule = { ...s.rule, until };
  }

  // An hour from 1 to 11 with no am or pm
  if (s.ambiguous && s.due && !s.rule) {
    const h = s.ambiguous.h;
    const at = (hour: number) => timeOfMinutes(hour * 60 + s.ambiguous!.m);
    const nowMin = minutesOfTime(nowTime);
    const hMin = minutesOfTime(at(h));
    const pmMin = minutesOfTime(at(h + 12));
    if (!s.explicit && options.day && options.day !== today) {
      s.due = { date: options.day, time: at(h) };
    } else if (s.explicit) {
      if (s.due.date === today && s.due.time === at(h) && hMin <= nowMin && pmMin > nowMin) {
        s.due = { date: today, time: at(h + 12) };
      }
    } else if (hMin > nowMin) {
      s.due = { date: today, time: at(h) };
    } else if (pmMin > nowMin) {
      s.due = { date: today, time: at(h + 12) };
    } else {
      s.due = { date: addDays(today, 1), time: at(h) };
      s.explicit = true;
    }
  }

  const matches = [...p.matches].sort((a, b) => a.start - b.start);
  return {
    title: buildTitle(typed, matches, japanese),
    due: s.due,
    deadline: s.deadline,
    hasExplicitDate: s.explicit,
    recurrence: s.rule,
    priority,
    tags,
    listName,
    target: target?.target ?? null,
    targetUnit: target?.unit ?? null,
    estimateMinutes,
    matches,
  };
}

let warmed = false;

/**
 * The parser builds its rule tables on first use, which takes several frames; doing that while the
 * user reaches for the first key keeps the first keystroke as quick as the rest.
 */
export function warmParser(): void {
  if (warmed) return;
  warmed = true;
  setTimeout(() => parseTaskInput('a tomorrow', { knownLists: [] }), 0);
}
