// Reading dates in the rule languages: named days, weekdays, month dates, numeric dates and their
// leading words.

import { addDays, addMinutesToTime, addMonths, addUnit, addYears, dayOfMonthAhead, lastDayOfMonth, monthDayAhead, nextWeekday, weekdayNextWeek } from '../model';
import type { Slot } from './notation';
import type { RuleLanguage } from './ruleTables';
import { UNITS, capitalInSentence, compiledLang, indexIn, numberOf, slotValue, sticky, stickyAt, textBefore, weekdayIn } from './ruleCompile';
import type { CompiledLang, Matcher } from './ruleCompile';
import { timeReader } from './ruleTimes';

const { firstTime, followsDate, readTimeAt, timeAhead } = timeReader((c, text, pos) => readDateAt(c, text, pos, null) !== null);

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

export function dayOfHit(c: CompiledLang, m: RegExpExecArray, slots: readonly Slot[]): number {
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

export function extendPiece(c: CompiledLang, text: string, d: DateHit): LangPiece {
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
