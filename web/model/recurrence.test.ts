// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Due, Recurrence } from './records';
import {
  firstRepeatDay,
  isValidRecurrence,
  nextOccurrence,
  nextOccurrenceAfterCompletion,
  nthWeekdayOfMonth,
  occurrenceWalk,
  pruneExcept,
  timesUntil,
  untilAfterTimes,
  upcomingOccurrences,
  weekdayOfMonth,
  withMonthDayAnchor,
} from './recurrence';

const day = (date: string, time: string | null = null): Due => ({ date, time });
const rule = (r: Partial<Recurrence> & Pick<Recurrence, 'freq'>): Recurrence => ({ interval: 1, ...r });

/** Follows a rule n times from a day. */
function walk(from: string, r: Recurrence, n: number): (string | null)[] {
  const out: (string | null)[] = [];
  let cur: Due | null = day(from);
  for (let i = 0; i < n; i++) {
    cur = cur ? nextOccurrence(cur, r) : null;
    out.push(cur?.date ?? null);
  }
  return out;
}

describe('nextOccurrence', () => {
  it.each<[string, string, Recurrence, (string | null)[]]>([
    ['daily every 3', '2026-02-27', rule({ freq: 'daily', interval: 3 }), ['2026-03-02', '2026-03-05']],
    ['weekdays from Friday ignores the interval', '2026-03-06', rule({ freq: 'weekdays', interval: 9 }), ['2026-03-09', '2026-03-10']],
    ['weekdays from Saturday', '2026-03-07', rule({ freq: 'weekdays' }), ['2026-03-09']],
    ['weekly on the due weekday', '2026-03-03', rule({ freq: 'weekly' }), ['2026-03-10', '2026-03-17']],
    ['every 2 weeks Mon+Thu from a Thursday', '2026-03-05', rule({ freq: 'weekly', interval: 2, byWeekday: [4, 1, 1] }), ['2026-03-16', '2026-03-19', '2026-03-30']],
    ['weekly Sunday-first set', '2026-03-07', rule({ freq: 'weekly', byWeekday: [0, 6] }), ['2026-03-08', '2026-03-14']],
    ['monthly on the 31st returns to the 31st', '2026-01-31', rule({ freq: 'monthly', byMonthDay: 31 }), ['2026-02-28', '2026-03-31', '2026-04-30', '2026-05-31']],
    ['monthly on the 31st in a leap year', '2024-01-31', rule({ freq: 'monthly', byMonthDay: 31 }), ['2024-02-29', '2024-03-31']],
    ['monthly without anchor drifts', '2026-01-31', rule({ freq: 'monthly' }), ['2026-02-28', '2026-03-28']],
    ['every 2 months', '2026-11-30', rule({ freq: 'monthly', interval: 2, byMonthDay: 30 }), ['2027-01-30', '2027-03-30']],
    ['yearly on a leap day', '2024-02-29', rule({ freq: 'yearly', byMonthDay: 29 }), ['2025-02-28', '2026-02-28', '2027-02-28', '2028-02-29']],
    ["monthly on the last Friday from before this month's", '2026-03-10', rule({ freq: 'monthly', byNthWeekday: { nth: -1, weekday: 5 } }), ['2026-03-27', '2026-04-24', '2026-05-29']],
    ['monthly second Tuesday', '2026-03-10', rule({ freq: 'monthly', byNthWeekday: { nth: 2, weekday: 2 } }), ['2026-04-14', '2026-05-12']],
    ['yearly fourth Thursday of November', '2026-11-26', rule({ freq: 'yearly', byNthWeekday: { nth: 4, weekday: 4 } }), ['2027-11-25', '2028-11-23']],
    ['except skips the next two', '2026-03-01', rule({ freq: 'daily', except: ['2026-03-02', '2026-03-03'] }), ['2026-03-04', '2026-03-05']],
    ['until ends the series', '2026-03-01', rule({ freq: 'daily', until: '2026-03-02' }), ['2026-03-02', null]],
    ['unknown freq', '2026-03-01', { freq: 'hourly', interval: 1 } as unknown as Recurrence, [null]],
  ])('%s', (_name, from, r, expected) => {
    expect(walk(from, r, expected.length)).toEqual(expected);
  });

  it('keeps the time and the zone', () => {
    expect(nextOccurrence({ date: '2026-03-01', time: '09:30', tz: 'Asia/Tokyo' }, rule({ freq: 'daily' }))).toEqual({
      date: '2026-03-02',
      time: '09:30',
      tz: 'Asia/Tokyo',
    });
  });

  it('stops after 1,000 excepted days with the last one found', () => {
    const weeks: string[] = [];
    let d = '2026-01-08';
    for (let i = 0; i < 1100; i++) {
      weeks.push(d);
      d = new Date(Date.parse(`${d}T00:00:00Z`) + 7 * 86_400_000).toISOString().slice(0, 10);
    }
    const r = rule({ freq: 'weekly', except: weeks });
    expect(nextOccurrence(day('2026-01-01'), r)?.date).toBe(weeks[1000]);
  });

  // From Sunday 1 March 2026. An interval past its bound is held at 365 steps; one that is not a
  // number counts as 1; weekdays that are not weekdays leave the due's own weekday.
  it.each<[string, unknown, string]>([
    ['huge interval', { freq: 'weekly', interval: 1e12 }, '2033-02-27'],
    ['NaN interval', { freq: 'daily', interval: Number.NaN }, '2026-03-02'],
    ['string interval', { freq: 'monthly', interval: 'x' }, '2026-04-01'],
    ['junk weekdays', { freq: 'weekly', interval: 1, byWeekday: ['a', 9] }, '2026-03-08'],
  ])('reads a damaged rule soundly: %s', (_n, r, next) => {
    expect(nextOccurrence(day('2026-03-01'), r as Recurrence)).toEqual(day(next));
  });

  it('treats a malformed due as no occurrence', () => {
    expect(nextOccurrence({ date: 5 } as unknown as Due, rule({ freq: 'daily' }))).toBeNull();
  });
});

describe('nthWeekdayOfMonth and weekdayOfMonth', () => {
  it.each<[number, number, number, number, string]>([
    [2026, 3, 1, 0, '2026-03-01'],
    [2026, 3, -1, 0, '2026-03-29'],
    [2026, 2, -1, 6, '2026-02-28'],
    [2026, 2, 4, 6, '2026-02-28'],
    [2026, 3, 9, 1, '2026-03-23'],
  ])('%i-%i nth %i weekday %i', (y, m, nth, w, out) => expect(nthWeekdayOfMonth(y, m, nth, w)).toBe(out));

  it('describes a day in its month', () => {
    expect(weekdayOfMonth('2026-03-27')).toEqual({ weekday: 5, nth: 4, last: true });
    expect(weekdayOfMonth('2026-03-10')).toEqual({ weekday: 2, nth: 2, last: false });
  });
});

describe('anchors and except lists', () => {
  it('pins monthly and yearly rules to the due day only when nothing else fixes the day', () => {
    expect(withMonthDayAnchor(rule({ freq: 'monthly' }), day('2026-01-31')).byMonthDay).toBe(31);
    expect(withMonthDayAnchor(rule({ freq: 'yearly' }), '2024-02-29').byMonthDay).toBe(29);
    const nth = rule({ freq: 'monthly', byNthWeekday: { nth: 1, weekday: 1 } });
    expect(withMonthDayAnchor(nth, day('2026-01-31'))).toBe(nth);
    const daily = rule({ freq: 'daily' });
    expect(withMonthDayAnchor(daily, day('2026-01-31'))).toBe(daily);
  });

  it('prunes except days up to a day', () => {
    const r = rule({ freq: 'daily', except: ['2026-03-01', '2026-03-05'] });
    expect(pruneExcept(r, '2026-03-02').except).toEqual(['2026-03-05']);
    expect(pruneExcept(r, '2026-03-05')).not.toHaveProperty('except');
    expect(pruneExcept(r, '2026-02-01')).toBe(r);
  });
});

describe('after completion, previews and counts', () => {
  const NOW = Date.parse('2026-03-15T10:00:00Z');

  it('rolls an overdue daily task to today', () => {
    expect(nextOccurrenceAfterCompletion(day('2026-03-05'), rule({ freq: 'daily' }), NOW)?.date).toBe('2026-03-15');
    expect(nextOccurrenceAfterCompletion(day('2026-03-15'), rule({ freq: 'daily' }), NOW)?.date).toBe('2026-03-16');
  });

  it('lists upcoming occurrences from today within the range', () => {
    const task = { status: 'open', due: day('2026-03-10'), deadline: null, recurrence: rule({ freq: 'weekly' }) };
    expect(upcomingOccurrences(task, '2026-03-01', '2026-04-07', NOW).map((d) => d.date)).toEqual(['2026-03-17', '2026-03-24', '2026-03-31', '2026-04-07']);
    expect(upcomingOccurrences(task, '2026-04-01', '2026-03-01', NOW)).toEqual([]);
    expect(upcomingOccurrences({ ...task, status: 'done' }, '2026-03-01', '2026-04-07', NOW)).toEqual([]);
    expect(upcomingOccurrences(task, '2026-03-01', '2030-01-01', NOW, 2)).toHaveLength(2);
    expect(upcomingOccurrences({ ...task, recurrence: rule({ freq: 'daily' }) }, '2026-01-01', '2030-01-01', NOW)).toHaveLength(400);
  });

  // Ranges in the order a person steps through a calendar: on, back, overlapping, one starting on
  // the last day a walk stopped before, before today, far ahead past the preview limit, near the
  // end of the steps a series is followed for, and with the clock a day later.
  const STEPS: readonly [string, string, number][] = [
    ['2026-03-30', '2026-05-10', NOW],
    ['2026-04-27', '2026-06-07', NOW],
    ['2026-06-01', '2026-07-12', NOW],
    ['2026-05-31', '2026-06-03', NOW],
    ['2026-03-30', '2026-05-10', NOW],
    ['2026-02-23', '2026-04-05', NOW],
    ['2026-05-10', '2026-05-10', NOW],
    ['2026-05-11', '2026-05-09', NOW],
    ['2027-01-01', '2029-12-31', NOW],
    ['2080-01-01', '2080-02-01', NOW],
    ['2080-06-01', '2081-06-01', NOW],
    ['2026-06-07', '2026-06-30', NOW + 86_400_000],
    ['2026-03-16', '2026-03-31', NOW + 86_400_000],
  ];
  it.each<[string, Partial<Due> & { date: string }, Recurrence]>([
    ['daily from the past', day('2026-02-01'), rule({ freq: 'daily' })],
    ['every other week on two days', day('2026-03-10', '09:30'), rule({ freq: 'weekly', interval: 2, byWeekday: [2, 5] })],
    ['weekdays', day('2026-03-20'), rule({ freq: 'weekdays' })],
    ['monthly on the 31st', day('2026-01-31'), rule({ freq: 'monthly' })],
    ['monthly on the last Friday', day('2026-03-27'), rule({ freq: 'monthly', byNthWeekday: { nth: -1, weekday: 5 } })],
    ['daily until a day in May', day('2026-03-01'), rule({ freq: 'daily', until: '2026-05-20' })],
    ['daily from a day after these ranges', day('2031-01-01'), rule({ freq: 'daily' })],
  ])('a walk gives what upcomingOccurrences gives, range after range: %s', (_name, due, r) => {
    const task = { status: 'open', due: { time: null, ...due }, deadline: null, recurrence: r };
    const walk = occurrenceWalk(task);
    for (const [from, to, now] of STEPS) expect(walk(from, to, now), `${from}..${to}`).toEqual(upcomingOccurrences(task, from, to, now));
  });

  it('uses the month-day anchor in previews', () => {
    const task = { status: 'open', due: day('2026-01-31'), deadline: null, recurrence: rule({ freq: 'monthly' }) };
    expect(upcomingOccurrences(task, '2026-01-01', '2026-05-31', Date.parse('2026-01-01T00:00:00Z')).map((d) => d.date)).toEqual(['2026-02-28', '2026-03-31', '2026-04-30', '2026-05-31']);
  });

  it('turns a count into an until and back', () => {
    const r = rule({ freq: 'weekly', until: '2026-01-01' });
    expect(untilAfterTimes(day('2026-03-02'), r, 3)).toBe('2026-03-16');
    expect(untilAfterTimes(day('2026-03-02'), r, 0)).toBe('2026-03-02');
    expect(timesUntil(day('2026-03-02'), { ...r, until: '2026-03-16' })).toBe(3);
    expect(timesUntil(day('2026-03-02'), { ...r, until: '2026-03-01' })).toBe(0);
    expect(timesUntil(day('2026-03-02'), rule({ freq: 'daily' }))).toBeNull();
    expect(timesUntil(day('2026-01-01'), rule({ freq: 'daily', until: '2030-01-01' }), 50)).toBe(50);
  });
});

describe('firstRepeatDay', () => {
  it.each<[Recurrence, string, number | undefined, string]>([
    [rule({ freq: 'monthly', byNthWeekday: { nth: -1, weekday: 5 } }), '2026-03-28', undefined, '2026-04-24'],
    [rule({ freq: 'yearly', byNthWeekday: { nth: 1, weekday: 1 } }), '2026-03-10', 9, '2026-09-07'],
    [rule({ freq: 'yearly', byNthWeekday: { nth: 1, weekday: 1 } }), '2026-10-10', 9, '2027-09-06'],
    [rule({ freq: 'weekdays' }), '2026-03-07', undefined, '2026-03-09'],
    [rule({ freq: 'weekly', byWeekday: [3] }), '2026-03-05', undefined, '2026-03-11'],
    [rule({ freq: 'daily' }), '2026-03-05', undefined, '2026-03-05'],
  ])('%j from %s', (r, from, month, out) => expect(firstRepeatDay(r, from, month)).toBe(out));
});

describe('isValidRecurrence', () => {
  it.each<[unknown, boolean]>([
    [{ freq: 'daily', interval: 1 }, true],
    [{ freq: 'daily', interval: 0 }, false],
    [{ freq: 'daily', interval: 366 }, false],
    [{ freq: 'hourly', interval: 1 }, false],
    [{ freq: 'weekly', interval: 1, byWeekday: [0, 6] }, true],
    [{ freq: 'weekly', interval: 1, byWeekday: [7] }, false],
    [{ freq: 'weekly', interval: 1, byNthWeekday: { nth: 1, weekday: 1 } }, false],
    [{ freq: 'monthly', interval: 1, byNthWeekday: { nth: 5, weekday: 1 } }, false],
    [{ freq: 'monthly', interval: 1, byNthWeekday: { nth: -1, weekday: 1 } }, true],
    [{ freq: 'daily', interval: 1, until: null }, true],
    [{ freq: 'daily', interval: 1, until: '2026/01/01' }, false],
    [{ freq: 'daily', interval: 1, except: Array(501).fill('2026-01-01') }, false],
    [{ freq: 'daily', interval: 1, except: Array(500).fill('2026-01-01') }, true],
    [null, false],
  ])('%j → %s', (r, ok) => expect(isValidRecurrence(r)).toBe(ok));
});
