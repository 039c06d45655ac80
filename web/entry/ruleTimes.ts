// Reading clock times in the rule languages.

import { timeText } from '../model';
import { slotValue, sticky, stickyAt } from './ruleCompile';
import type { CompiledLang, TimeMatcher } from './ruleCompile';

const NIGHT = /(?<!\p{L})(?:nacht|nuit|noche|noite|notte|đêm|dem)/iu;

// A time after a date may itself need what follows it (um 9, de las 5); that inner check looks at
// words and punctuation only, so a chain of such pieces costs one level, never a recursion per piece.
let timeCheckDepth = 0;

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

/**
 * Whether a date starts at pos (after white space). Times and dates read each other (a loose time
 * counts when a date follows it, and a date may need a time after it), so the date reader hands
 * itself in rather than being imported here.
 */
export type DateAhead = (c: CompiledLang, text: string, pos: number) => boolean;

export interface TimeReader {
  /** Whether a time starts at pos; checked one level deep only. */
  timeAhead(c: CompiledLang, text: string, pos: number): boolean;
  /** Whether what stands at pos may follow a date. */
  followsDate(c: CompiledLang, text: string, pos: number): boolean;
  /** The first time hit that starts at pos (after white space). */
  readTimeAt(c: CompiledLang, text: string, pos: number, evening: boolean): TimeHit | null;
  firstTime(c: CompiledLang, text: string): TimeHit | null;
}

/** The time readers, given how to see a date ahead. */
export function timeReader(dateAhead: DateAhead): TimeReader {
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
    if (tm.loose && !lead && !hasMinutes && !pod && !(c.table.timeThenDay && dateAhead(c, text, end))) {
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
  function readTimeAt(c: CompiledLang, text: string, pos: number, evening: boolean): TimeHit | null {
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

  return { timeAhead, followsDate, readTimeAt, firstTime };
}
