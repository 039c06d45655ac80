import { newId } from './ids';
import { DAY_PATTERN } from './days';
import { keepValid } from './keepValid';
import type { ProgressEntry } from './records';

export const PROGRESS_LOG_MAX = 366;

/** A stable suffix for this page load, so every tick of one day lands in one entry. */
let loadSuffix: string | null = null;
function pageLoadSuffix(): string {
  loadSuffix ??= newId(6);
  return loadSuffix;
}

export function validProgressEntry(value: unknown): value is ProgressEntry {
  if (typeof value !== 'object' || value === null) return false;
  const e = value as Record<string, unknown>;
  return typeof e.id === 'string' && typeof e.date === 'string' && DAY_PATTERN.test(e.date) && typeof e.amount === 'number' && Number.isFinite(e.amount) && e.amount !== 0;
}

function newest(log: ProgressEntry[]): ProgressEntry[] {
  return log.length > PROGRESS_LOG_MAX ? log.slice(log.length - PROGRESS_LOG_MAX) : log;
}

/** A tick or slider change: adds to the day's entry of this page load. */
export function logProgress(log: readonly ProgressEntry[] | undefined, date: string, amount: number): ProgressEntry[] {
  const add = Math.round(amount);
  const list = Array.isArray(log) ? log : [];
  if (!Number.isFinite(add) || add === 0) return [...list];
  const id = `${date}.${pageLoadSuffix()}`;
  let found = false;
  const out: ProgressEntry[] = [];
  for (const e of list) {
    if (e.id === id) {
      found = true;
      const sum = e.amount + add;
      if (sum !== 0) out.push({ ...e, amount: sum });
    } else {
      out.push(e);
    }
  }
  if (!found) out.push({ id, date, amount: add });
  return newest(out);
}

/** A hand-entered amount: always its own entry. */
export function addProgressEntry(log: readonly ProgressEntry[] | undefined, date: string, amount: number): ProgressEntry[] {
  const list = Array.isArray(log) ? [...log] : [];
  const a = Math.round(amount);
  if (!Number.isFinite(a) || a === 0) return list;
  list.push({ id: `${date}.${newId(8)}`, date, amount: a });
  return newest(list);
}

function repairProgress(v: Record<string, unknown>): ProgressEntry | null {
  const amount = typeof v.amount === 'number' && Number.isFinite(v.amount) ? Math.round(v.amount) : 0;
  const fixed = { ...(v as object), amount } as ProgressEntry;
  return validProgressEntry(fixed) ? fixed : null;
}

/** A progress log from outside: broken entries dropped, the newest 366 kept; null when none is left. */
export function cleanProgressLog(value: unknown): ProgressEntry[] | null {
  const log = keepValid(value, validProgressEntry, repairProgress);
  return log.length === 0 ? null : newest(log);
}
