// The shelf of resolutions finished in a year, and whether it shows open: a fresh finish opens it
// for a week, and the person's own choice holds until something newer is finished.
import { addDays, fromDateStr, toDateStr, type Goal } from '../model';
import type { TaskSource } from '../store';
import { goalFinishedAt } from './milestones';
import { liveGoals } from './readers';

export const SHELF_KEY = 'quorvane.shelf.v1';
const OPEN_DAYS = 7;

export interface ShelfChoice {
  readonly open: boolean;
  /** When the choice was made, in ms. */
  readonly at: number;
}

export interface ShelfTrophy {
  readonly goal: Goal;
  readonly at: number;
}

/** The resolutions finished in a year, newest finish first. */
export function finishedInYear(goals: ReadonlyMap<string, Goal> | readonly Goal[], tasks: TaskSource, year: number): ShelfTrophy[] {
  const out: ShelfTrophy[] = [];
  for (const goal of liveGoals(goals)) {
    const at = goalFinishedAt(goal, tasks);
    if (at !== null && new Date(at).getFullYear() === year) out.push({ goal, at });
  }
  return out.sort((a, b) => b.at - a.at);
}

/** Whether the shelf shows open, given the latest finish and the stored choice. */
export function shelfOpen(latestFinish: number, choice: ShelfChoice | null, now: number): boolean {
  const finishDay = toDateStr(latestFinish);
  if (choice && choice.at >= fromDateStr(finishDay).getTime()) return choice.open;
  return toDateStr(now) < addDays(finishDay, OPEN_DAYS);
}

/** The stored choice, only when both of its fields have the right types. */
export function readShelfChoice(storage: Pick<Storage, 'getItem'> = localStorage): ShelfChoice | null {
  try {
    const value: unknown = JSON.parse(storage.getItem(SHELF_KEY) ?? 'null');
    if (typeof value !== 'object' || value === null) return null;
    const { open, at } = value as Record<string, unknown>;
    return typeof open === 'boolean' && typeof at === 'number' && Number.isFinite(at) ? { open, at } : null;
  } catch {
    return null;
  }
}

export function writeShelfChoice(open: boolean, now: number, storage: Pick<Storage, 'setItem'> = localStorage): void {
  try {
    storage.setItem(SHELF_KEY, JSON.stringify({ open, at: now }));
  } catch {
    // A full or closed storage only loses the choice; the shelf falls back to its own rule.
  }
}
