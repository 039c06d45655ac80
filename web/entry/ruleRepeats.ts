// Reading repeat rules and repeat ends in the rule languages.

import { dayOfMonthAhead, lastDayOfMonth } from '../model';
import type { Recurrence } from '../model';
import type { RuleLanguage, UnitName } from './ruleTables';
import { UNITS, capitalInSentence, compiledLang, indexIn, numberOf, slotValue, stickyAt, textBefore, weekdayIn } from './ruleCompile';
import type { CompiledLang, RepeatMatcher } from './ruleCompile';
import { dayOfHit, extendPiece, readDateAt } from './ruleDates';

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
