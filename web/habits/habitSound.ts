import { SETTINGS_ID } from '../model';
import { findHabitLog, store } from '../store';
import { audioContext, tone, whenRunning } from './audio';
import { habitGoal } from '../model';

const COMPLETION_GAP_MS = 90;
let lastChimeAt = -Infinity;

function chime(ctx: AudioContext): void {
  const at = ctx.currentTime;
  tone(ctx, at, { frequency: 1046.5, peak: 0.09, duration: 0.13, rise: 0.008, tail: 0.02 });
  tone(ctx, at + 0.055, { frequency: 1568, peak: 0.07, duration: 0.18, rise: 0.008, tail: 0.02 });
}

/** The tick-off chime, when the user has it on; two ticks within 90 ms give one chime. */
export function playCompletionSound(now: number = performance.now()): void {
  if (store.getState().settings.get(SETTINGS_ID)?.completionSound === false) return;
  if (now - lastChimeAt < COMPLETION_GAP_MS) return;
  lastChimeAt = now;
  const ctx = audioContext();
  if (ctx) whenRunning(ctx, chime);
}

/** The chime for a habit's tick, played before the count goes up; nothing once the day is complete. */
export function playHabitSound(habitId: string, day: string): void {
  const state = store.getState();
  const habit = state.habits.get(habitId);
  if (!habit || habit.deleted) return;
  const count = findHabitLog(state.habitLogs.values(), habitId, day)?.count ?? 0;
  if (count >= habitGoal(habit)) return;
  playCompletionSound();
}
