// When the resolutions page shows its shelf of finished resolutions open.
import { daysBetween, toDateStr } from './days';

/** A finished resolution stays highlighted this many days. */
export const GOLD_ON_TODAY_DAYS = 7;

/** A choice made on the shelf, with when. */
export interface ShelfChoice {
  readonly open: boolean;
  readonly at: number;
}

/** Whether the shelf of finished resolutions is open: a choice holds until a newer finish comes. */
export function shelfOpen(finishes: readonly { readonly at: number }[], choice: ShelfChoice | null, now: number): boolean {
  const newest = finishes.reduce<number | null>((m, f) => (m === null || f.at > m ? f.at : m), null);
  if (newest === null) return false;
  if (choice && toDateStr(choice.at) >= toDateStr(newest)) return choice.open;
  return daysBetween(toDateStr(newest), toDateStr(now)) < GOLD_ON_TODAY_DAYS;
}
