// A review's and the statistics' habit days across month edges and clock changes, against a
// plain count over every log: a monthly habit's month may have been met before the window
// began, and a week may reach into the next month.
import { beforeAll, describe, expect, it } from 'vitest';
import { addDays, type Habit, type HabitLog } from '../model';
import { computeReview, computeStats, monthReviewWindow, reviewWindow, type ReviewWindow } from '../review';
import { RecordMap } from '../store';
import { at, habit, habitLog, stateOf } from '../../tests/kit/reviewRecords';
import { loadReview } from './reviewLinks';

beforeAll(async () => {
  await loadReview();
});

const NOW = at('2026-04-20', '12:00');

const water = habit('Water', { createdAt: at('2026-01-01') });
const run = habit('Run', { frequency: { type: 'per_week', times: 3 }, createdAt: at('2026-01-01') });
// Met four times in March, all before the last week of the month.
const call = habit('Call home', { frequency: { type: 'per_month', times: 4 }, createdAt: at('2026-01-01') });
// Short in February: its month end falls in the week across February's edge.
const plants = habit('Water plants', { frequency: { type: 'per_month', times: 3 }, createdAt: at('2026-01-01') });
// Due on the 31st, which February stands in for with its last day.
const rent = habit('Rent', { frequency: { type: 'month_days', days: [31] }, createdAt: at('2026-01-01') });
const gym = habit('Gym', { frequency: { type: 'weekdays', days: [1, 3, 5] }, createdAt: at('2026-03-25') });
const habits = [water, run, call, plants, rent, gym];

const logsOf = (h: Habit, days: readonly string[]) => days.map((d) => habitLog(h, d));
const everyDay = (from: string, to: string, skip: (i: number) => boolean) => {
  const out: string[] = [];
  for (let d = from, i = 0; d <= to; d = addDays(d, 1), i++) if (!skip(i)) out.push(d);
  return out;
};
const logs: HabitLog[] = [
  ...logsOf(
    water,
    everyDay('2026-02-01', '2026-04-19', (i) => i % 3 === 0),
  ),
  ...logsOf(run, ['2026-02-26', '2026-02-28', '2026-03-02', '2026-03-27', '2026-03-29', '2026-03-30', '2026-04-02', '2026-04-04']),
  ...logsOf(call, ['2026-03-03', '2026-03-10', '2026-03-17', '2026-03-20', '2026-04-01']),
  ...logsOf(plants, ['2026-02-02', '2026-02-10', '2026-03-01', '2026-03-31']),
  ...logsOf(rent, ['2026-03-31']),
  ...logsOf(gym, ['2026-03-25', '2026-03-30', '2026-04-03']),
];

const days = (w: ReviewWindow) => everyDay(w.from, w.to, () => false);
const doneOn = (h: Habit, day: string) => logs.some((l) => l.habitId === h.id && l.date === day && l.count >= h.goal);
// The fixture's rhythms as written above.
const rhythm = (h: Habit) => h.frequency as { type: string; days?: number[]; times?: number };
const since = (h: Habit) => (h.id === gym.id ? '2026-03-25' : '2026-01-01');

function dueByRhythm(h: Habit, day: string): boolean {
  if (rhythm(h).type === 'weekdays') return rhythm(h).days!.includes(new Date(`${day}T12:00:00Z`).getUTCDay());
  if (rhythm(h).type === 'month_days') return addDays(day, 1).endsWith('-01');
  return true;
}

/** A monthly habit's missed day is only its month's last, and only when the month fell short. */
function plainReviewDue(h: Habit, day: string): boolean {
  if (doneOn(h, day)) return true;
  if (day < since(h) || !dueByRhythm(h, day)) return false;
  if (rhythm(h).type !== 'per_month') return true;
  const month = day.slice(0, 8);
  return addDays(day, 1).endsWith('-01') && logs.filter((l) => l.habitId === h.id && l.date.startsWith(month)).length < rhythm(h).times!;
}

function plainReview(w: ReviewWindow) {
  return habits.map((h) => {
    const done = days(w).filter((d) => doneOn(h, d)).length;
    const due = days(w).filter((d) => plainReviewDue(h, d)).length;
    // A habit with nothing due and nothing done is left out of the review.
    return done > 0 || due > 0 ? [rhythm(h).type, done, due] : undefined;
  });
}

function plainStats(w: ReviewWindow) {
  const counted = (h: Habit) => days(w).filter((d) => d >= since(h) && dueByRhythm(h, d));
  const due = habits.reduce((sum, h) => sum + counted(h).length, 0);
  const done = habits.reduce((sum, h) => sum + counted(h).filter((d) => doneOn(h, d)).length, 0);
  return [done, due];
}

const WINDOWS: readonly [string, ReviewWindow][] = [
  ['a week across February into March', reviewWindow(at('2026-03-02', '09:00'))],
  ["New York's spring clock change", reviewWindow(at('2026-03-09', '09:00'))],
  ["Berlin's spring clock change", reviewWindow(at('2026-03-30', '09:00'))],
  ["a week across March into April, with Sydney's autumn clock change", reviewWindow(at('2026-04-06', '09:00'))],
  ['March', monthReviewWindow('2026-03-15')],
];

describe('habit days of a window against a plain count of every log', () => {
  const state = stateOf({ habits, habitLogs: logs });
  const held = { ...state, habits: RecordMap.from(state.habits), habitLogs: RecordMap.from(state.habitLogs) };

  it.each(WINDOWS)('%s', (_, w) => {
    const expected = plainReview(w);
    for (const s of [state, held]) {
      const review = computeReview(s, w, 'week', NOW);
      expect(habits.map((h) => review.habits.find((r) => r.habit.id === h.id)).map((r) => r && [r.habit.frequency.type, r.done, r.due])).toEqual(expected);
      const stats = computeStats(s, { from: w.from, to: w.to }, NOW);
      expect([stats.days.reduce((n, d) => n + d.habitsDone, 0), stats.days.reduce((n, d) => n + d.habitsDue, 0)]).toEqual(plainStats(w));
    }
  });

  it('judges a monthly habit by its whole month, logs before the window included', () => {
    const edge = computeReview(held, reviewWindow(at('2026-04-06', '09:00')), 'week', NOW);
    const shown = (h: Habit) => edge.habits.find((r) => r.habit.id === h.id);
    // March met by the 20th: its last day is not a miss. One April call done.
    expect([shown(call)?.done, shown(call)?.due]).toEqual([1, 1]);
    const february = computeReview(held, reviewWindow(at('2026-03-02', '09:00')), 'week', NOW);
    // Two in February against three: its 28th is missed; March's 1st is done.
    expect(february.habits.find((r) => r.habit.id === plants.id)).toMatchObject({ done: 1, due: 2 });
    expect(february.habits.find((r) => r.habit.id === rent.id)).toMatchObject({ done: 0, due: 1 });
  });
});
