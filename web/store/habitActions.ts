// Habits and their daily logs.
import type { Habit, HabitFrequency, HabitLog } from '../model';
import { DAY_PATTERN, PALETTE_OFFSET, newId, paletteColor } from '../model';
import { run, type Ctx } from './context';
import { bySortOrder, liveCount, patched, reorderByMidpoint } from './familyRecords';
import type { Tx } from './tx';

export interface HabitInput {
  name: string;
  icon?: string;
  color?: string;
  frequency?: HabitFrequency;
  goal?: number;
  unit?: string | null;
  reminderTime?: string | null;
  months?: readonly number[];
}

/** A daily goal: the whole count reached, so 2.6 asks for 2 a day, never for more than was typed. */
function goalOf(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.max(1, Math.floor(value)) : fallback;
}

/** The log that counts for a habit's day: live ones first, then the one updated last. */
function habitLogOf(tx: Tx, habitId: string, date: string): HabitLog | undefined {
  let best: HabitLog | undefined;
  for (const log of tx.map('habitLogs').values()) {
    if (log.habitId !== habitId || log.date !== date) continue;
    if (!best || (best.deleted && !log.deleted) || (best.deleted === log.deleted && log.updatedAt > best.updatedAt)) best = log;
  }
  return best;
}

/**
 * Writes a day's count. `skipped` true marks a day with nothing done as skipped and false clears
 * the mark; left out, the mark goes only when something was done, so a count set back to 0 keeps it.
 */
function setHabitLogTx(tx: Tx, habitId: string, date: string, count: number, options: { note?: string; skipped?: boolean } = {}): void {
  const habit = tx.live('habits', habitId);
  if (!habit || !DAY_PATTERN.test(date) || !Number.isFinite(count)) return;
  const found = habitLogOf(tx, habitId, date);
  const log: HabitLog = found ? { ...found, deleted: false, updatedAt: tx.stamp } : { id: newId(), habitId, date, count: 0, note: '', createdAt: tx.stamp, updatedAt: tx.stamp, deleted: false };
  log.count = Math.max(0, Math.round(count));
  if (options.note !== undefined) log.note = options.note;
  if (options.skipped === true && log.count === 0) log.skipped = true;
  else if (options.skipped === false || log.count > 0) delete log.skipped;
  tx.write('habitLogs', log);
}

export function habitActions(ctx: Ctx) {
  return {
    addHabit(input: HabitInput): Habit | null {
      return run(ctx, (tx) => {
        const name = String(input.name ?? '').trim();
        if (!name) return null;
        const habits = tx.map('habits');
        const habit: Habit = {
          id: newId(),
          name,
          icon: input.icon || '✅',
          color: input.color || paletteColor(liveCount(habits), PALETTE_OFFSET.habits),
          frequency: input.frequency ?? { type: 'daily' },
          goal: goalOf(input.goal, 1),
          unit: input.unit ?? null,
          reminderTime: input.reminderTime ?? null,
          archived: false,
          sortOrder: liveCount(habits) + 1,
          createdAt: tx.stamp,
          updatedAt: tx.stamp,
          deleted: false,
        };
        // No months (or none valid) is all year, which the record says by having no list at all.
        const months = [...new Set((input.months ?? []).filter((m) => Number.isInteger(m) && m >= 1 && m <= 12))].sort((a, b) => a - b);
        if (months.length > 0) habit.months = months;
        tx.write('habits', habit);
        return habit;
      });
    },
    updateHabit(id: string, patch: Partial<Omit<Habit, 'id' | 'createdAt' | 'updatedAt' | 'deleted'>>): void {
      run(ctx, (tx) => {
        const habit = tx.live('habits', id);
        if (!habit) return;
        const clean = { ...patch };
        if (clean.name !== undefined) {
          clean.name = String(clean.name).trim();
          if (!clean.name) delete clean.name;
        }
        if (clean.goal !== undefined) clean.goal = goalOf(clean.goal, habit.goal);
        tx.write('habits', patched(tx, habit, clean));
      });
    },
    /** Deletes a habit together with its logs. */
    deleteHabit(id: string): void {
      run(ctx, (tx) => {
        const habit = tx.live('habits', id);
        if (!habit) return;
        tx.write('habits', tx.touch(habit, { deleted: true }));
        for (const log of [...tx.map('habitLogs').values()]) {
          if (log.habitId === id && !log.deleted) tx.write('habitLogs', tx.touch(log, { deleted: true }));
        }
      });
    },
    setHabitCount(id: string, date: string, count: number, note?: string): void {
      run(ctx, (tx) => setHabitLogTx(tx, id, date, count, note === undefined ? {} : { note }));
    },
    /** A tap on a day: on to the next count, and back to 0 once the goal is reached. */
    cycleHabit(id: string, date: string): void {
      run(ctx, (tx) => {
        const habit = tx.live('habits', id);
        if (!habit) return;
        const log = habitLogOf(tx, id, date);
        const count = log && !log.deleted ? log.count : 0;
        const next = count >= habit.goal ? 0 : habit.goal === 1 ? 1 : count + 1;
        setHabitLogTx(tx, id, date, next);
      });
    },
    skipHabit(id: string, date: string, skip: boolean): void {
      run(ctx, (tx) => {
        const log = habitLogOf(tx, id, date);
        if (skip) setHabitLogTx(tx, id, date, 0, { skipped: true });
        else if (log && !log.deleted && log.skipped) setHabitLogTx(tx, id, date, log.count, { skipped: false });
      });
    },
    reorderHabit(id: string, beforeId: string | null): void {
      run(ctx, (tx) => {
        const habit = tx.live('habits', id);
        if (!habit) return;
        const peers = [...tx.map('habits').values()].filter((h) => !h.deleted && h.archived === habit.archived).sort(bySortOrder);
        reorderByMidpoint(tx, 'habits', peers, habit, beforeId);
      });
    },
  };
}
