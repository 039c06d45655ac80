// The store's habit log index, made from the last version's by the logs that changed, against the
// index made afresh from every log: after writes, edits, deletes and sync merges, with each habit's
// statistics read before and after so that counts carried over from the last version are checked
// too. Run at instants beside the clock changes of the zone the file runs in.
import { describe, expect, test } from 'vitest';
import { addDays, habitStats, indexHabitLogs, logsOf, toDateStr, type Habit, type HabitDayLogs, type HabitLog } from '../model';
import { createVeskStore, type VeskStore } from './createVeskStore';
import type { HabitInput } from './habitActions';
import { habitLogIndex } from './habitLogs';
import { RecordMap } from './recordMap';

const HOUR = 3_600_000;
const DAYS = 120;

/** Instants beside the clock changes of Berlin, New York and Sydney, in both directions. */
const INSTANTS: readonly [string, number][] = [
  ['Berlin spring', Date.UTC(2026, 2, 29, 0, 30)],
  ['Berlin autumn', Date.UTC(2026, 9, 25, 1, 30)],
  ['New York spring', Date.UTC(2026, 2, 8, 6, 30)],
  ['New York autumn', Date.UTC(2026, 10, 1, 5, 30)],
  ['Sydney autumn', Date.UTC(2026, 3, 4, 15, 30)],
  ['Sydney spring', Date.UTC(2026, 9, 3, 16, 30)],
];

function log(id: string, habitId: string, date: string, count: number, updatedAt: number, extra: Partial<HabitLog> = {}): HabitLog {
  return { id, habitId, date, count, note: '', createdAt: updatedAt, updatedAt, deleted: false, ...extra };
}

const HABITS: readonly HabitInput[] = [
  { name: 'daily' },
  { name: 'twice', goal: 2 },
  { name: 'weekly', frequency: { type: 'per_week', times: 3 } },
  { name: 'monthly', frequency: { type: 'per_month', times: 4 }, goal: 3 },
  { name: 'weekdays', frequency: { type: 'weekdays', days: [1, 3, 5] } },
  { name: 'seasonal', months: [2, 3, 4, 9, 10, 11] },
];

interface World {
  readonly store: VeskStore;
  readonly habits: readonly Habit[];
  readonly today: string;
  readonly now: number;
  /** A habit's id by its name. */
  id(name: string): string;
}

/**
 * Six habits of different rhythms and goals, made before the logs began and logged on most days
 * since; a few days logged twice, as two devices would. Log ids are the habit's name and the day.
 */
function filled(now: number): World {
  const today = toDateStr(now);
  let clock = now - (DAYS + 5) * 24 * HOUR;
  const store = createVeskStore({ now: () => clock });
  const habits = HABITS.map((input) => store.getState().addHabit(input)!);
  clock = now;
  const ids = new Map(habits.map((h) => [h.name, h.id]));
  const logs = new Map<string, HabitLog>();
  habits.forEach((h, k) => {
    for (let d = 0; d < DAYS; d++) {
      if ((d * 5 + k) % 7 === 0) continue;
      const id = `${h.name}-${d}`;
      logs.set(id, log(id, h.id, addDays(today, -d), 1 + ((d + k) % 3), now - d * 24 * HOUR));
      if (d % 17 === 3) logs.set(`${id}-b`, log(`${id}-b`, h.id, addDays(today, -d), 0, now - d * 24 * HOUR + 1, { skipped: true }));
    }
  });
  store.setState({ habitLogs: RecordMap.from(logs) });
  return { store, habits, today, now, id: (name) => ids.get(name)! };
}

function sameDays(a: HabitDayLogs | undefined, b: HabitDayLogs | undefined): boolean {
  return a !== undefined && b !== undefined && a.size === b.size && [...a].every(([date, l]) => b.get(date) === l);
}

type Step = (w: World) => void;

const remote = (w: World, logs: HabitLog[]) => w.store.getState().applyServerChanges({ habitLogs: logs }, 1);
const held = (w: World, id: string) => w.store.getState().habitLogs.get(id)!;
const day = (w: World, back: number) => addDays(w.today, -back);

const STEPS: readonly [string, Step][] = [
  ['a tick on a day not logged', (w) => w.store.getState().setHabitCount(w.id('daily'), day(w, 7), 1)],
  ['a tick today', (w) => w.store.getState().cycleHabit(w.id('twice'), w.today)],
  ['a count edited', (w) => w.store.getState().setHabitCount(w.id('twice'), day(w, 1), 0)],
  ['a day skipped and another unskipped', (w) => (w.store.getState().skipHabit(w.id('weekly'), day(w, 14), true), w.store.getState().skipHabit(w.id('weekly'), day(w, 20), false))],
  ['a log of a day logged twice deleted (the other counts again)', (w) => remote(w, [{ ...held(w, 'daily-3-b'), deleted: true, updatedAt: w.now + 5 }])],
  ['an older log of another device merged in', (w) => remote(w, [log('other-1', w.id('weekly'), day(w, 2), 3, w.now - 10 * 24 * HOUR)])],
  [
    'a newer log of another device merged in, then its day edited',
    (w) => (remote(w, [log('other-2', w.id('monthly'), day(w, 4), 3, w.now + 9)]), w.store.getState().setHabitCount(w.id('monthly'), day(w, 4), 1)),
  ],
  ['a log moved to another day and habit', (w) => remote(w, [{ ...held(w, 'daily-5'), habitId: w.id('twice'), date: day(w, 200), updatedAt: w.now + 7 }])],
  ['a log for a habit not known here', (w) => remote(w, [log('stray', 'gone', w.today, 2, w.now)])],
  ['a log dropped from the map', (w) => w.store.setState({ habitLogs: (w.store.getState().habitLogs as RecordMap<HabitLog>).without('twice-8') })],
  ['a habit deleted with its logs', (w) => w.store.getState().deleteHabit(w.id('monthly'))],
];

describe('the habit log index made from the last version', () => {
  test.each(INSTANTS)('%s: equals the index made afresh after every step', (_name, now) => {
    const w = filled(now);
    const { store, habits } = w;
    const statsOf = (index: ReturnType<typeof habitLogIndex>) => habits.map((h) => habitStats(h, logsOf(index, h.id), now, 84));
    // Read once, so the next version is made from this one and its counts are there to carry.
    statsOf(habitLogIndex(store.getState().habitLogs));
    for (const [name, step] of STEPS) {
      const before = habitLogIndex(store.getState().habitLogs);
      step(w);
      const logs = store.getState().habitLogs;
      const kept = habitLogIndex(logs);
      const afresh = indexHabitLogs(logs.values());
      expect(kept, name).not.toBe(before);
      expect(kept, name).toEqual(afresh);
      expect(statsOf(kept), name).toEqual(statsOf(afresh));
      // Habits the step did not touch keep their day maps, and with them their laid-out counts.
      for (const h of habits) if (sameDays(before.get(h.id), afresh.get(h.id))) expect(kept.get(h.id), `${name}: ${h.id}`).toBe(before.get(h.id));
    }
  });

  test('the logs of another store are indexed afresh, and asking again gives the same index', () => {
    const now = INSTANTS[0]![1];
    const one = filled(now).store.getState().habitLogs;
    const other = filled(now + 24 * HOUR).store.getState().habitLogs;
    expect(habitLogIndex(one)).toEqual(indexHabitLogs(one.values()));
    expect(habitLogIndex(other)).toEqual(indexHabitLogs(other.values()));
    expect(habitLogIndex(one)).toBe(habitLogIndex(one));
  });
});
