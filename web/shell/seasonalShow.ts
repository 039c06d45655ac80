// Which seasonal show is in force, and the way to play it again, for the sidebar's brand and the
// effects alike: the effects live in a later chunk and hand over their replay once they are shown.
import { seasonalShow, type SeasonalShow } from '../model';
import { uiStore } from './uiStore';

export function prefersReducedMotion(): boolean {
  return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
}

/** The show in force now: the season's, while the preference is on and the system allows motion. */
export function activeSeasonalShow(now: Date = new Date()): SeasonalShow | null {
  return uiStore.getState().seasonal && !prefersReducedMotion() ? seasonalShow(now) : null;
}

let replay: (() => void) | null = null;

/** Set by the seasonal effects while they are on the page; null when they go. */
export function offerSeasonalReplay(play: (() => void) | null): void {
  replay = play;
}

/** Plays the current show again, when the effects are there to play it. */
export function playSeasonalShowAgain(): void {
  replay?.();
}
