// Japanese dates, times, repeat rules and repeat ends. The text reaching here has already had its
// full-width digits and signs made ASCII (same length, so positions are unchanged).

import { addDays, addMonths, addUnit, dayOfMonthAhead, lastDayOfMonth, monthDayAhead, nextWeekday, timeText, weekdayOf } from '../model';
import type { Recurrence } from '../model';
import type { LangPiece } from './ruleDates';
import type { LangEnd, LangRepeat } from './ruleRepeats';
import type { EstimateWords, UnitName } from './ruleTables';

const WD_CHARS = '日月火水木金土';
const WD = `[${WD_CHARS}](?:曜日?)?`;
const WD_LIST = `${WD}(?:[、・,と]?${WD}){0,6}`;
const MONTHS = '[かヶケカヵ]月';
const PARTICLE = /(?:までに|まで|には|から|に|の|は|、)/y;

/** Text with kana, CJK or half-width katakana switches the Japanese rules on. */
/** Japanese estimate words; the leads stand without spaces around them. */
export const JAPANESE_ESTIMATE: EstimateWords = {
  leads: ['見積もり', '見積り', '見積', '所要時間', '所要'],
  hours: ['時間'],
  minutes: ['分'],
};

export const JAPANESE_SCRIPT = /[\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Han}\uFF66-\uFF9F]/u;

const FULL_WIDTH: Readonly<Record<string, string>> = { '：': ':', '／': '/', '＃': '#', '！': '!', '～': '~', '〜': '~' };

/** Full-width digits and signs made ASCII, one character for one, so positions do not move. */
export function normalizeJapanese(text: string): string {
  return text.replace(/[０-９：／＃！～〜]/g, (ch) => {
    const code = ch.charCodeAt(0);
    if (code >= 0xff10 && code <= 0xff19) return String.fromCharCode(code - 0xff10 + 48);
    return FULL_WIDTH[ch] ?? ch;
  });
}

function weekdaysOf(list: string): number[] {
  const out = new Set<number>();
  for (const ch of list) {
    const i = WD_CHARS.indexOf(ch);
    // 日 after 曜 is the suffix, not Sunday
    if (i >= 0) out.add(i);
  }
  return [...out];
}

function listDays(list: string): number[] {
  return weekdaysOf(list.replace(/曜日?/g, '')).sort((a, b) => a - b);
}

function unitOf(word: string): UnitName | null {
  if (word.startsWith('日')) return 'day';
  if (word.startsWith('週')) return 'week';
  if (word.endsWith('月') || word.endsWith('月間')) return 'month';
  if (word.startsWith('年')) return 'year';
  return null;
}

const FREQ: Readonly<Record<UnitName, Recurrence['freq']>> = { day: 'daily', week: 'weekly', month: 'monthly', year: 'yearly' };

function withParticle(text: string, end: number): number {
  PARTICLE.lastIndex = end;
  const m = PARTICLE.exec(text);
  return m ? end + m[0].length : end;
}

/** The first Japanese repeat rule, in the order of the rules. */
export function readJapaneseRepeat(text: string, today: string): LangRepeat | null {
  const rules: [RegExp, (m: RegExpExecArray) => { rule: Recurrence; firstDay: string | null } | null][] = [
    [/毎?平日(?:毎日)?/u, () => ({ rule: { freq: 'weekdays', interval: 1 }, firstDay: null })],
    [
      new RegExp(`(毎週|隔週)(?:の?(${WD_LIST}))?`, 'u'),
      (m) => {
        const rule: Recurrence = { freq: 'weekly', interval: m[1] === '隔週' ? 2 : 1 };
        if (m[2]) rule.byWeekday = listDays(m[2]);
        return { rule, firstDay: null };
      },
    ],
    [
      /毎月の?(\d{1,2})日/u,
      (m) => {
        const n = Number(m[1]);
        if (n < 1 || n > 31) return null;
        return { rule: { freq: 'monthly', interval: 1, byMonthDay: n }, firstDay: dayOfMonthAhead(today, n) };
      },
    ],
    [/毎日|毎朝|毎晩|毎夜/u, () => ({ rule: { freq: 'daily', interval: 1 }, firstDay: null })],
    [/毎月/u, () => ({ rule: { freq: 'monthly', interval: 1 }, firstDay: null })],
    [/毎年/u, () => ({ rule: { freq: 'yearly', interval: 1 }, firstDay: null })],
    [
      new RegExp(`(\\d{1,3})(日|週間?|${MONTHS}|年)ごと(?:に)?`, 'u'),
      (m) => {
        const n = Number(m[1]);
        const u = unitOf(m[2]!);
        if (!u || n < 1 || n > 365) return null;
        return { rule: { freq: FREQ[u], interval: n }, firstDay: null };
      },
    ],
  ];
  for (const [re, build] of rules) {
    const m = re.exec(text);
    if (!m) continue;
    const b = build(m);
    if (!b) continue;
    return { start: m.index, end: withParticle(text, m.index + m[0].length), ...b };
  }
  return null;
}

// ---------------------------------------------------------------------------------------------
// Times and dates

interface Hit {
  start: number;
  end: number;
}

interface TimeHit extends Hit {
  time: string;
}

const TIME = /(午前|午後|朝|夜|夕方)?(?:(\d{1,2})時(?!間)(?:(\d{1,2})分|(半))?|(\d{1,2}):(\d{2})(?!\d))|正午/gu;

function timeOf(m: RegExpExecArray, evening: boolean): string | null {
  if (m[0] === '正午') return '12:00';
  const pod = m[1];
  let h = Number(m[2] ?? m[5]);
  const min = m[3] !== undefined ? Number(m[3]) : m[4] ? 30 : m[6] !== undefined ? Number(m[6]) : 0;
  if (h > 24 || min > 59) return null;
  if ((pod === '午後' || pod === '夕方' || (pod === '夜' && h >= 5) || (!pod && evening)) && h < 12) h += 12;
  if (pod === '午前' && h === 12) h = 0;
  if (h === 24) h = 0;
  return timeText(h, min);
}

function firstTimeFrom(text: string, from: number, sticky: boolean, evening: boolean): TimeHit | null {
  const re = new RegExp(TIME.source, sticky ? 'uy' : 'gu');
  re.lastIndex = from;
  for (let m = re.exec(text); m; m = sticky ? null : re.exec(text)) {
    const time = timeOf(m, evening);
    if (time) return { start: m.index, end: m.index + m[0].length, time };
  }
  return null;
}

interface DayHit extends Hit {
  day: string;
  evening: boolean;
}

type DayRule = [RegExp, (m: RegExpExecArray, today: string, text: string) => { day: string; evening?: boolean } | null];

function weekOf(today: string, weeks: number, wd: number | null): string | null {
  const monday = addDays(today, -((weekdayOf(today) + 6) % 7) + 7 * weeks);
  if (wd === null) return weeks === 0 ? null : monday;
  return addDays(monday, (wd + 6) % 7);
}

const DAY_RULES: readonly DayRule[] = [
  [/今日|きょう|本日/gu, (_m, t) => ({ day: t })],
  [/明後日|あさって/gu, (_m, t) => ({ day: addDays(t, 2) })],
  [/明日|あした|あす/gu, (_m, t) => ({ day: addDays(t, 1) })],
  [/今夜|今晩/gu, (_m, t) => ({ day: t, evening: true })],
  [
    new RegExp(`(\\d{1,3})(日|週間|${MONTHS}|年)後`, 'gu'),
    (m, t) => {
      const u = unitOf(m[2]!);
      return u ? { day: addUnit(t, u, Number(m[1])) } : null;
    },
  ],
  [
    new RegExp(`(今週|来週|再来週)(?:の?(${WD}))?`, 'gu'),
    (m, t) => {
      const weeks = m[1] === '今週' ? 0 : m[1] === '来週' ? 1 : 2;
      const wd = m[2] ? WD_CHARS.indexOf(m[2][0]!) : null;
      const day = weekOf(t, weeks, wd);
      return day ? { day } : null;
    },
  ],
  [
    /来月の?(\d{1,2})日/gu,
    (m, t) => {
      const n = Number(m[1]);
      return n >= 1 && n <= 31 ? { day: addMonths(`${t.slice(0, 8)}01`, 1, n) } : null;
    },
  ],
  [/来月/gu, (_m, t) => ({ day: addMonths(t, 1) })],
  [
    /(?:(\d{4})年)?(\d{1,2})月(\d{1,2})日/gu,
    (m, t) => {
      // An impossible day (2月30日) is rejected, as in the other languages, rather than run on.
      const day = monthDayAhead(t, Number(m[2]), Number(m[3]), m[1] ? Number(m[1]) : undefined);
      return day ? { day } : null;
    },
  ],
  // A single weekday needs 曜: a bare 月 or 日 is far more often a month or a day.
  [new RegExp(`[${WD_CHARS}]曜日?`, 'gu'), (m, t) => ({ day: nextWeekday(t, WD_CHARS.indexOf(m[0][0]!)) })],
  [
    /(?<!月\s{0,2}\d{0,2})(\d{1,2})日(?![間後前ごお目])/gu,
    (m, t, text) => {
      const n = Number(m[1]);
      const end = m.index + m[0].length;
      if (/^\d{1,3}回/u.test(text.slice(end, end + 5))) return null;
      return n >= 1 && n <= 31 ? { day: dayOfMonthAhead(t, n) } : null;
    },
  ],
];

function firstDay(text: string, today: string, from: number): DayHit | null {
  let best: DayHit | null = null;
  for (const [re, read] of DAY_RULES) {
    const r = new RegExp(re.source, 'gu');
    r.lastIndex = from;
    for (let m = r.exec(text); m; m = r.exec(text)) {
      if (best && m.index > best.start) break;
      if (m.index > 0 && /\d/.test(text[m.index - 1]!) && /^\d/.test(m[0])) continue;
      const v = read(m, today, text);
      if (v) {
        const h = { start: m.index, end: m.index + m[0].length, day: v.day, evening: !!v.evening };
        if (!best || h.start < best.start || (h.start === best.start && h.end > best.end)) best = h;
        break;
      }
    }
  }
  return best;
}

function particle(text: string, end: number): { end: number; by: boolean } {
  PARTICLE.lastIndex = end;
  const m = PARTICLE.exec(text);
  if (!m) return { end, by: false };
  return { end: end + m[0].length, by: m[0].startsWith('まで') };
}

/** One Japanese date or time piece: the one that starts first. */
export function readJapaneseDate(text: string, today: string): LangPiece | null {
  const d = firstDay(text, today, 0);
  const t = firstTimeFrom(text, 0, false, false);
  if (d && (!t || d.start <= t.start)) {
    let end = d.end;
    let time: string | null = null;
    const gap = /^(?:の|\s{1,8})?/u.exec(text.slice(end, end + 8))![0].length;
    const th = firstTimeFrom(text, end + gap, true, d.evening);
    if (th) {
      time = th.time;
      end = th.end;
    }
    const p = particle(text, end);
    return { start: d.start, end: p.end, day: d.day, time, by: p.by };
  }
  if (!t) return null;
  const p = particle(text, t.end);
  return { start: t.start, end: p.end, day: null, time: t.time, by: p.by };
}

/** The first Japanese repeat end. */
export function readJapaneseEnd(text: string, today: string): LangEnd | null {
  const monthEnd = /(?:(\d{4})年)?(\d{1,2})月末?(?:いっぱい)?まで(?!に)/u.exec(text);
  if (monthEnd) {
    const month = Number(monthEnd[2]);
    if (month >= 1 && month <= 12) {
      const y = monthEnd[1] ? Number(monthEnd[1]) : Number(today.slice(0, 4));
      let last = lastDayOfMonth(y, month);
      if (!monthEnd[1] && last < today) last = lastDayOfMonth(y + 1, month);
      return { start: monthEnd.index, end: monthEnd.index + monthEnd[0].length, until: last };
    }
  }
  for (let from = 0, i = 0; i < 8; i++) {
    const d = firstDay(text, today, from);
    if (!d) break;
    if (text.startsWith('まで', d.end) && !text.startsWith('までに', d.end)) {
      return { start: d.start, end: d.end + 2, until: d.day };
    }
    from = d.end;
  }
  const count = /全?(\d{1,3})回(?!目)/u.exec(text);
  if (count && Number(count[1]) >= 1) {
    return { start: count.index, end: count.index + count[0].length, count: Number(count[1]) };
  }
  const span = new RegExp(`(\\d{1,3})(日間|週間|${MONTHS}間|年間)(?!後|ごと)`, 'u').exec(text);
  if (span) {
    const u = unitOf(span[2]!);
    const n = Number(span[1]);
    if (u && n >= 1) return { start: span.index, end: span.index + span[0].length, span: { unit: u, n } };
  }
  return null;
}
