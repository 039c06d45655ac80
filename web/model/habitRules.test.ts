// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { describeHabitRhythm } from './habitRhythm';
import { habitCountsOn, habitsLeftOn, indexHabitLogs, isHabitDue, logsOf, weeklyTarget } from './habitRules';
import { habitCalendar, habitStats, monthTotals } from './habitStats';
import type { AwayPeriod, Habit, HabitLog } from './records';

function habit(fields: Partial<Habit> = {}): Habit {
  return {
    id: 'h',
    name: 'Read',
    icon: '📚',
    color: '#22c55e',
    frequency: { type: 'daily' },
    goal: 1,
    unit: null,
    reminderTime: null,
    archived: false,
    sortOrder: 1,
    createdAt: Date.parse('2026-01-01T08:00:00Z'),
    updatedAt: 0,
    deleted: false,
    ...fields,
  };
}

let nextId = 0;
function log(date: string, count = 1, extra: Partial<HabitLog> = {}): HabitLog {
  nextId++;
  return { id: `l${nextId}`, habitId: 'h', date, count, note: '', createdAt: 0, updatedAt: nextId, deleted: false, ...extra };
}

const at = (day: string) => Date.parse(`${day}T12:00:00Z`);
const dayLogs = (logs: HabitLog[]) => logsOf(indexHabitLogs(logs), 'h');

describe('isHabitDue', () => {
  it.each<[string, Partial<Habit>, string, boolean]>([
    ['day 31 falls on 30 April', { frequency: { type: 'month_days', days: [31] } }, '2026-04-30', true],
    ['day 31 falls on 28 February', { frequency: { type: 'month_days', days: [31] } }, '2026-02-28', true],
    ['day 31 on 29 February of a leap year', { frequency: { type: 'month_days', days: [31] } }, '2028-02-29', true],
    ['day 31 not on 30 March', { frequency: { type: 'month_days', days: [31] } }, '2026-03-30', false],
    ['last day', { frequency: { type: 'month_days', days: [-1] } }, '2026-06-30', true],
    ['listed day', { frequency: { type: 'month_days', days: [15] } }, '2026-06-15', true],
    ['weekday listed (Wednesday)', { frequency: { type: 'weekdays', days: [3] } }, '2026-06-17', true],
    ['weekday not listed', { frequency: { type: 'weekdays', days: [3] } }, '2026-06-18', false],
    ['outside its season', { months: [6, 7, 8] }, '2026-09-01', false],
    ['inside its season', { months: [6, 7, 8] }, '2026-08-31', true],
    ['a rhythm from elsewhere it cannot read counts as daily', { frequency: { type: 'fortnightly' } }, '2026-06-18', true],
  ])('%s', (_, fields, date, due) => {
    expect(isHabitDue(habit(fields), date)).toBe(due);
  });
});

describe('the day that counts', () => {
  it('is the newest log, even when its count is lower', () => {
    const logs = dayLogs([log('2026-06-10', 3), log('2026-06-10', 1), log('2026-06-10', 5, { deleted: true })]);
    expect(logs.get('2026-06-10')?.count).toBe(1);
  });

  it('a monthly habit is required only on the last day of a month that fell short', () => {
    const h = habit({ frequency: { type: 'per_month', times: 2 } });
    const short = dayLogs([log('2026-06-03')]);
    const met = dayLogs([log('2026-06-03'), log('2026-06-20')]);
    expect(habitCountsOn(h, short, '2026-06-15')).toBe(false);
    expect(habitCountsOn(h, short, '2026-06-30')).toBe(true);
    expect(habitCountsOn(h, met, '2026-06-30')).toBe(false);
  });

  it('weekly target follows the rhythm and the season', () => {
    expect(weeklyTarget(habit({ frequency: { type: 'weekdays', days: [1, 3, 5] } }), '2026-06-17')).toBe(3);
    expect(weeklyTarget(habit({ frequency: { type: 'per_week', times: 3 } }), '2026-06-17')).toBe(3);
    // The week of 1 September 2026 (Monday 31 August) has one day of a June–August season.
    expect(weeklyTarget(habit({ frequency: { type: 'per_week', times: 3 }, months: [6, 7, 8] }), '2026-09-01')).toBe(1);
    expect(weeklyTarget(habit({ frequency: { type: 'per_month', times: 4 } }), '2026-06-17')).toBe(4);
  });

  it('habits left today leave out the done, the skipped and a monthly habit already met', () => {
    const habits = [habit({ id: 'a' }), habit({ id: 'b' }), habit({ id: 'c' }), habit({ id: 'd', frequency: { type: 'per_month', times: 1 } }), habit({ id: 'e', archived: true })];
    const logs = [log('2026-06-17', 1, { habitId: 'b' }), log('2026-06-17', 0, { habitId: 'c', skipped: true }), log('2026-06-02', 1, { habitId: 'd' })];
    expect(habitsLeftOn(habits, logs, '2026-06-17').map((h) => h.id)).toEqual(['a']);
  });
});

describe('habitStats streaks', () => {
  const today = '2026-06-17'; // a Wednesday
  const days = (from: string, to: string) => {
    const out: string[] = [];
    for (let d = new Date(`${from}T00:00:00Z`); d.toISOString().slice(0, 10) <= to; d.setUTCDate(d.getUTCDate() + 1)) out.push(d.toISOString().slice(0, 10));
    return out;
  };
  const away: AwayPeriod[] = [{ id: 'x', from: '2026-06-13', to: '2026-06-14', moved: false, createdAt: 0 }];

  it.each<[string, Partial<Habit>, HabitLog[], { away?: AwayPeriod[]; skipsPause?: boolean }, [number, number]]>([
    ['daily, done through today', {}, days('2026-06-10', today).map((d) => log(d)), {}, [8, 8]],
    ['daily, today not yet done counts from yesterday', {}, days('2026-06-10', '2026-06-16').map((d) => log(d)), {}, [7, 7]],
    ['a skipped day breaks the streak', {}, [log('2026-06-14'), log('2026-06-15'), log('2026-06-16', 0, { skipped: true }), log(today)], {}, [1, 2]],
    ['a skipped day is passed over when skips pause', {}, [log('2026-06-14'), log('2026-06-15'), log('2026-06-16', 0, { skipped: true }), log(today)], { skipsPause: true }, [3, 3]],
    ['away days neither break nor extend', {}, [log('2026-06-11'), log('2026-06-12'), ...days('2026-06-15', today).map((d) => log(d))], { away }, [5, 5]],
    ['weekdays pass over the days off', { frequency: { type: 'weekdays', days: [1, 3, 5] } }, ['2026-06-10', '2026-06-12', '2026-06-15', today].map((d) => log(d)), {}, [4, 4]],
    ['best streak outlives a broken one', {}, [...days('2026-06-01', '2026-06-05').map((d) => log(d)), log('2026-06-16'), log(today)], {}, [2, 5]],
    ['goal not reached is not done', { goal: 2 }, [log('2026-06-16', 2), log(today, 1)], {}, [1, 1]],
  ])('%s', (_, fields, logs, options, [current, best]) => {
    const stats = habitStats(habit({ createdAt: at('2026-06-01'), ...fields }), dayLogs(logs), at(today), 84, options.away, options.skipsPause);
    expect([stats.currentStreak, stats.bestStreak]).toEqual([current, best]);
    expect(stats.streakUnit).toBe('days');
  });

  it('three times a week: two met weeks, and the third tick this week makes three', () => {
    const h = habit({ createdAt: at('2026-06-01'), frequency: { type: 'per_week', times: 3 } });
    const past = ['2026-06-01', '2026-06-03', '2026-06-05', '2026-06-08', '2026-06-10', '2026-06-12', '2026-06-15', '2026-06-16'].map((d) => log(d));
    const before = habitStats(h, dayLogs(past), at(today));
    expect(before).toMatchObject({ currentStreak: 2, bestStreak: 2, streakUnit: 'weeks', thisWeekDone: 2, thisWeekTarget: 3 });
    expect(habitStats(h, dayLogs([...past, log(today)]), at(today)).currentStreak).toBe(3);
  });

  it('months: met months in a row, an unmet month ends the run', () => {
    const h = habit({ createdAt: at('2026-01-05'), frequency: { type: 'per_month', times: 2 } });
    const logs = ['2026-02-01', '2026-02-02', '2026-04-01', '2026-04-09', '2026-05-01', '2026-05-30', '2026-06-03'].map((d) => log(d));
    expect(habitStats(h, dayLogs(logs), at(today))).toMatchObject({ currentStreak: 2, bestStreak: 2, streakUnit: 'months', thisWeekDone: 1, thisWeekTarget: 2 });
  });

  it('a seasonal weekly habit passes over the weeks out of season', () => {
    const h = habit({ createdAt: at('2025-08-01'), frequency: { type: 'per_week', times: 1 }, months: [6, 7, 8] });
    const logs = ['2025-08-18', '2025-08-25', '2026-06-01', '2026-06-08', '2026-06-15'].map((d) => log(d));
    expect(habitStats(h, dayLogs(logs), at(today)).currentStreak).toBe(5);
  });

  it('rate of the last 30 days over required days, and total completions of all time', () => {
    const h = habit({ createdAt: at('2026-06-08') });
    const logs = ['2025-01-01', '2026-06-08', '2026-06-09', '2026-06-10'].map((d) => log(d));
    const stats = habitStats(h, dayLogs(logs), at(today));
    expect(stats.last30Rate).toBeCloseTo(3 / 10);
    expect(stats.totalCompletions).toBe(4);
    expect(stats.history).toHaveLength(84);
    expect(stats.history.at(-1)).toEqual({ date: today, due: true, done: false, count: 0 });
  });
});

describe('habit rhythm texts', () => {
  it.each<[Partial<Habit>, string]>([
    [{ months: [6, 7, 8] }, 'Every day · Jun–Aug'],
    [{ frequency: { type: 'per_week', times: 7 } }, 'Every day'],
    [{ frequency: { type: 'per_week', times: 3 } }, '3× a week'],
    [{ frequency: { type: 'per_month', times: 1 } }, 'Once a month'],
    [{ frequency: { type: 'per_month', times: 4 } }, '4 times a month'],
    [{ frequency: { type: 'month_days', days: [-1] } }, 'On the last day of each month'],
    [{ frequency: { type: 'month_days', days: [15, 1, 15] } }, 'On days 1 and 15 of each month'],
    [{ frequency: { type: 'month_days', days: [1, -1] } }, 'On day 1 and the last day of each month'],
    [{ frequency: { type: 'weekdays', days: [1, 2, 3, 4, 5] } }, 'Weekdays'],
    [{ frequency: { type: 'weekdays', days: [0, 6] } }, 'Weekends'],
    [{ frequency: { type: 'weekdays', days: [5, 1, 3] } }, 'Mon, Wed, and Fri'],
    [{ months: [12, 1, 2, 6] }, 'Every day · Jun and Dec–Feb'],
    [{ months: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12] }, 'Every day'],
  ])('%j reads %j', (fields, text) => {
    expect(describeHabitRhythm(habit(fields))).toBe(text);
  });
});

describe('habitCalendar', () => {
  it('counts due habits per day up to today, not before a habit existed unless done then', () => {
    const a = habit({ id: 'a', createdAt: at('2026-06-10') });
    const b = habit({ id: 'b', createdAt: at('2026-06-01'), frequency: { type: 'weekdays', days: [1] } });
    const index = indexHabitLogs([log('2026-06-08', 1, { habitId: 'a' }), log('2026-06-15', 1, { habitId: 'b' })]);
    const cells = habitCalendar([a, b], index, 2026, 6, '2026-06-16');
    expect(cells).toHaveLength(42);
    expect(cells[0]!.date).toBe('2026-06-01'); // a Monday
    const byDate = new Map(cells.map((c) => [c.date, c]));
    const summary = (d: string) => [byDate.get(d)!.done.map((h) => h.id), byDate.get(d)!.due];
    expect(summary('2026-06-01')).toEqual([[], 1]);
    expect(summary('2026-06-08')).toEqual([['a'], 2]);
    expect(summary('2026-06-09')).toEqual([[], 0]);
    expect(summary('2026-06-15')).toEqual([['b'], 2]);
    expect(summary('2026-06-17')).toEqual([[], 0]);
    expect(monthTotals(cells)).toEqual({ monthDone: 0, monthDue: 9 });
  });
});
