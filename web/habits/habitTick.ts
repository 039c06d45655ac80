/** How long a tick that completes a habit waits, so that a second click can take it back. */
export const TICK_DELAY_MS = 550;

/** The count a tick leads to: back to 0 at or above the goal, else one more. */
export function nextHabitCount(count: number, goal: number): number {
  if (count >= goal) return 0;
  return goal <= 1 ? 1 : count + 1;
}

/** A tick that completes the habit waits; one that only raises the count applies at once. */
export function tickWaits(count: number, goal: number): boolean {
  const next = nextHabitCount(count, goal);
  return !(next >= 1 && next < goal);
}
