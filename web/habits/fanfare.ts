import { SETTINGS_ID } from '../model';
import { store } from '../store';
import { audioContext, tone, whenRunning } from './audio';

/** Four rising notes 90 ms apart; the last one rings out. */
const NOTES = [
  { frequency: 1046.5, peak: 0.07, duration: 0.22 },
  { frequency: 1318.5, peak: 0.07, duration: 0.22 },
  { frequency: 1568, peak: 0.07, duration: 0.22 },
  { frequency: 2093, peak: 0.08, duration: 0.7 },
] as const;
const GAP_S = 0.09;

function fanfare(ctx: AudioContext): void {
  const at = ctx.currentTime;
  NOTES.forEach((note, i) => tone(ctx, at + i * GAP_S, { ...note, rise: 0.008, tail: 0.02 }));
}

/** The celebration's fanfare, when the user has the completion sound on. */
export function playFanfare(): void {
  if (store.getState().settings.get(SETTINGS_ID)?.completionSound === false) return;
  const ctx = audioContext();
  if (ctx) whenRunning(ctx, fanfare);
}
