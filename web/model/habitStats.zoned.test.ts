// @vitest-environment node
// The statistics pinned against the straightforward day-by-day walk they were first written as:
// seeded habits of every rhythm, with seasons, away periods, skips, partial counts and logs outside
// the habit's life, read at instants around both clock changes of the zone the file runs in.
import { describe, expect, test } from 'vitest';
import { addDays, addMonths, daysBetween, toDateStr } from './days';
import { frequencyOf } from './habitFrequency';
import type { AwayPeriod, Habit, HabitLog } from './records';
import {
  habitCountOn,
  habitCountsOn,
  habitGoal,
  habitWeekStart,
  inHabitSeason,
  isHabitDoneOn,
  monthCompletions,
  monthEndOf,
  monthStartOf,
  weekCompletions,
  weeklyTarget,
  type HabitDayLogs,
} from './habitRules';
import { habitStats, settleHabitLogs, type HabitHistoryDay, type HabitStats, type StreakUnit } from './habitStats';

const MAX_SPAN_DAYS = 3_660;
const MAX_PERIODS = 600;
const DAY_MS = 86_400_000;

interface Period {
  readonly start: string;
  readonly end: string;
}

function periodOf(unit: 'weeks' | 'months', day: string): Period {
  if (unit === 'weeks') {
    const start = habitWeekStart(day);
    return { start, end: addDays(start, 6) };
  }
  return { start: monthStartOf(day), end: monthEndOf(day) };
}

function previousPeriod(unit: 'weeks' | 'months', p: Period): Period {
  return periodOf(unit, unit === 'weeks' ? addDays(p.start, -7) : addMonths(p.start, -1));
}

function nextPeriod(unit: 'weeks' | 'months', p: Period): Period {
  return periodOf(unit, addDays(p.end, 1));
}

function hasSeasonDay(habit: Habit, p: Period): boolean {
  // A season is whole months, so the first and last days of a week or month decide it.
  return inHabitSeason(habit, p.start) || inHabitSeason(habit, p.end);
}

function periodStreaks(habit: Habit, logs: HabitDayLogs, unit: 'weeks' | 'months', start: string, today: string): [number, number] {
  const f = frequencyOf(habit);
  const met = (p: Period): boolean => {
    const done = unit === 'weeks' ? weekCompletions(habit, logs, p.start) : monthCompletions(habit, logs, p.start);
    const target = unit === 'weeks' ? weeklyTarget(habit, p.start) : f.type === 'per_month' ? f.times : 1;
    return done >= Math.max(1, target);
  };
  const first = periodOf(unit, start);
  const now = periodOf(unit, today);

  let current = 0;
  let p = met(now) ? now : previousPeriod(unit, now);
  for (let steps = 0; steps < MAX_PERIODS && p.start >= first.start; steps++, p = previousPeriod(unit, p)) {
    if (!hasSeasonDay(habit, p)) continue;
    if (!met(p)) break;
    current++;
  }

  let best = 0;
  let run = 0;
  for (let q = first; q.start <= now.start; q = nextPeriod(unit, q)) {
    if (!hasSeasonDay(habit, q)) continue;
    if (met(q)) best = Math.max(best, ++run);
    else if (q.start !== now.start) run = 0;
  }
  return [current, Math.max(best, current)];
}

function dayStreaks(required: (d: string) => boolean, done: (d: string) => boolean, start: string, today: string, span: number): [number, number] {
  let current = 0;
  let d = done(today) || !required(today) ? today : addDays(today, -1);
  for (let steps = 0; steps < MAX_SPAN_DAYS && d >= start; steps++, d = addDays(d, -1)) {
    if (!required(d)) continue;
    if (!done(d)) break;
    current++;
  }
  let best = 0;
  let run = 0;
  d = start;
  for (let i = 0; i < span; i++, d = addDays(d, 1)) {
    if (!required(d)) continue;
    if (done(d)) best = Math.max(best, ++run);
    else if (d !== today) run = 0;
  }
  return [current, Math.max(best, current)];
}

function referenceStats(habit: Habit, logs: HabitDayLogs, now: number, historyDays = 84, away: readonly AwayPeriod[] = [], skipsPause = false): HabitStats {
  const today = toDateStr(now);
  const created = toDateStr(habit.createdAt);
  const start = created < today ? created : today;
  const span = Math.min(daysBetween(start, today) + 1, MAX_SPAN_DAYS);
  const options = { away, skipsPause };
  const requiredCache = new Map<string, boolean>();
  const required = (d: string): boolean => {
    let r = requiredCache.get(d);
    if (r === undefined) requiredCache.set(d, (r = habitCountsOn(habit, logs, d, options)));
    return r;
  };
  const done = (d: string) => isHabitDoneOn(habit, logs, d);

  const goal = habitGoal(habit);
  let totalCompletions = 0;
  for (const log of logs.values()) if (habitCountOn(logs, log.date) >= goal) totalCompletions++;

  let requiredDays = 0;
  let doneDays = 0;
  for (let i = 0, d = today; i < 30 && d >= start; i++, d = addDays(d, -1)) {
    if (!required(d)) continue;
    requiredDays++;
    if (done(d)) doneDays++;
  }

  const history: HabitHistoryDay[] = [];
  for (let i = historyDays - 1; i >= 0; i--) {
    const d = addDays(today, -i);
    history.push({ date: d, due: required(d), done: done(d), count: habitCountOn(logs, d) });
  }

  const f = frequencyOf(habit);
  const streakUnit: StreakUnit = f.type === 'per_week' ? 'weeks' : f.type === 'per_month' ? 'months' : 'days';
  const [currentStreak, bestStreak] = streakUnit === 'days' ? dayStreaks(required, done, start, today, span) : periodStreaks(habit, logs, streakUnit, start, today);

  return {
    currentStreak,
    bestStreak,
    streakUnit,
    totalCompletions,
    last30Rate: requiredDays === 0 ? 0 : doneDays / requiredDays,
    thisWeekDone: f.type === 'per_month' ? monthCompletions(habit, logs, today) : weekCompletions(habit, logs, today),
    thisWeekTarget: weeklyTarget(habit, today),
    history,
  };
}

// A small deterministic generator, so a failure names a seed that reproduces it.
function seeded(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s ^ (s >>> 15), 0x2c1b3c6d) + 0x6d2b79f5) >>> 0;
    return s / 2 ** 32;
  };
}

const RHYTHMS: readonly Habit['frequency'][] = [
  { type: 'daily' },
  { type: 'weekdays', days: [1, 3, 5] },
  { type: 'weekdays', days: [0, 6] },
  { type: 'per_week', times: 3 },
  { type: 'per_week', times: 7 },
  { type: 'per_month', times: 4 },
  { type: 'month_days', days: [1, 15, 31] },
  { type: 'month_days', days: [-1] },
  { type: 'bogus' } as unknown as Habit['frequency'],
];
const SEASONS: readonly (number[] | undefined)[] = [undefined, [3, 4, 5, 10], [11, 12, 1, 2], []];

interface Case {
  readonly habit: Habit;
  readonly logs: HabitDayLogs;
  readonly away: AwayPeriod[];
  readonly skipsPause: boolean;
}

function seededCase(seed: number, now: number): Case {
  const rnd = seeded(seed);
  const pick = <T>(xs: readonly T[]): T => xs[Math.floor(rnd() * xs.length)]!;
  const today = toDateStr(now);
  // From a few days to beyond the ten-year cap.
  const age = pick([0, 3, 40, 400, 1_200, 4_000]);
  const created = addDays(today, -age);
  const habit: Habit = {
    id: `h${seed}`,
    name: 'h',
    icon: '',
    color: '',
    frequency: pick(RHYTHMS),
    goal: pick([1, 2, 3]),
    unit: null,
    reminderTime: null,
    ...(rnd() < 0.5 ? {} : { months: pick(SEASONS) }),
    archived: false,
    sortOrder: 0,
    createdAt: new Date(`${created}T${pick(['00:30', '12:00', '23:30'])}:00`).getTime(),
    updatedAt: 0,
    deleted: false,
  };
  const logs = new Map<string, HabitLog>();
  // Logs from before the habit began to a little after today, with runs so that streaks grow.
  let streaky = rnd() < 0.5;
  for (let d = addDays(created, -20); d <= addDays(today, 5); d = addDays(d, 1)) {
    if (rnd() < 0.05) streaky = !streaky;
    const r = rnd();
    if (streaky ? r < 0.05 : r < 0.45) continue;
    const count = rnd() < 0.2 ? Math.max(0, habit.goal - 1) : habit.goal;
    logs.set(d, { id: d, habitId: habit.id, date: d, count, note: '', createdAt: 0, updatedAt: 0, deleted: false, ...(rnd() < 0.1 ? { skipped: true } : {}) });
  }
  const away: AwayPeriod[] = [];
  for (let i = 0; i < pick([0, 0, 1, 3]); i++) {
    const from = addDays(today, -Math.floor(rnd() * (age + 30)));
    away.push({ id: `a${i}`, from, to: addDays(from, Math.floor(rnd() * 20)), moved: false, createdAt: 0 });
  }
  return { habit, logs, away, skipsPause: rnd() < 0.5 };
}

// Noon and late evening on days beside both clock changes of the zones that have them.
const NOWS = ['2026-03-08T12:00', '2026-03-29T23:30', '2026-03-30T00:30', '2026-04-05T09:00', '2026-10-04T12:00', '2026-10-25T23:30', '2026-11-01T12:00', '2026-12-31T23:59'].map((s) =>
  new Date(s).getTime(),
);

describe('habitStats against the day-by-day walk', () => {
  test.each(NOWS.map((now) => [new Date(now).toISOString(), now] as const))('now %s', (_, now) => {
    for (let seed = 1; seed <= 60; seed++) {
      const { habit, logs, away, skipsPause } = seededCase(seed * 7919 + now, now);
      for (const historyDays of [1, 84]) {
        expect({ seed, historyDays, ...habitStats(habit, logs, now, historyDays, away, skipsPause) }).toEqual({
          seed,
          historyDays,
          ...referenceStats(habit, logs, now, historyDays, away, skipsPause),
        });
      }
    }
  });
});

// A settled day map keeps what was counted from it; asked with another goal, creation day or
// day, the answer must still be the walk's.
test('a settled day map answers as the walk does as goal, creation day and day change', () => {
  for (let seed = 1; seed <= 20; seed++) {
    const now = NOWS[seed % NOWS.length]!;
    const { habit, logs, away, skipsPause } = seededCase(seed * 104_729 + now, now);
    settleHabitLogs(new Map([[habit.id, logs]]));
    const older = { ...habit, createdAt: habit.createdAt - 400 * DAY_MS };
    const askings: [Habit, number][] = [
      [habit, now],
      [habit, now],
      [{ ...habit, goal: habitGoal(habit) + 1 }, now],
      [older, now],
      [habit, now],
      [older, now - 10 * DAY_MS],
      [older, now],
    ];
    for (const [asked, at] of askings) expect({ seed, ...habitStats(asked, logs, at, 84, away, skipsPause) }).toEqual({ seed, ...referenceStats(asked, logs, at, 84, away, skipsPause) });
  }
});
