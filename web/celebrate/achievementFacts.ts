// What the app icons need to know of the account's achievements: its age, the level and the
// finished resolutions. The level and the resolution count are not read here yet; until they are,
// they count as not known, which the icon rules treat as met.
import type { User } from '../sync';

/** Whole years since the account was made, counted by local calendar anniversaries; 0 without a start. */
export function accountYears(user: Pick<User, 'createdAt'> | null, now: number): number {
  const start = user?.createdAt;
  if (typeof start !== 'number' || !Number.isFinite(start) || start <= 0) return 0;
  const from = new Date(start);
  const to = new Date(now);
  let years = to.getFullYear() - from.getFullYear();
  if (to.getMonth() < from.getMonth() || (to.getMonth() === from.getMonth() && to.getDate() < from.getDate())) years -= 1;
  return Math.max(0, years);
}

/** The current level, when known. */
export function knownLevel(): number | undefined {
  return undefined;
}

/** The number of finished resolutions, when known. */
export function knownResolutionsFinished(): number | undefined {
  return undefined;
}
