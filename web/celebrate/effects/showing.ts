// When the seasonal animation and its note are due: the animation once a day, the note once a
// season, on each device.
import { seasonalShow, snowSeason, toDateStr, type SeasonalShow } from '../../model';

export const SNOW_DAY_KEY = 'quorvane.snowDay';
export const SNOW_NOTE_SEASON_KEY = 'quorvane.snowNoteSeason';

/** The local date of now, as the day the animation was last played is kept. */
export function snowDay(now: Date = new Date()): string {
  return toDateStr(now);
}

/** Local storage as the decision sees it. */
export interface KeyStore {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

export interface Showing {
  /** The animation to play, if any. */
  readonly play: SeasonalShow | null;
  /** Whether the note goes with it (or, with reduced motion, alone). */
  readonly note: boolean;
}

export const NOTHING: Showing = { play: null, note: false };

// Unreadable storage counts as a new day and a new season; a failed write is left be.
function read(storage: KeyStore, key: string): string | null {
  try {
    return storage.getItem(key);
  } catch {
    return null;
  }
}

function write(storage: KeyStore, key: string, value: string): void {
  try {
    storage.setItem(key, value);
  } catch {
    // nothing to do: the animation may simply play again next time
  }
}

/** What an opening of the program shows now, and the keys that record it. */
export function decideShowing(now: Date, reducedMotion: boolean, storage: KeyStore): Showing {
  const show = seasonalShow(now);
  if (!show) return NOTHING;
  const season = snowSeason(now);
  const noteDue = read(storage, SNOW_NOTE_SEASON_KEY) !== season;
  if (reducedMotion) {
    if (!noteDue) return NOTHING;
    write(storage, SNOW_NOTE_SEASON_KEY, season);
    return { play: null, note: true };
  }
  const today = snowDay(now);
  if (read(storage, SNOW_DAY_KEY) === today) return NOTHING;
  write(storage, SNOW_DAY_KEY, today);
  if (noteDue) write(storage, SNOW_NOTE_SEASON_KEY, season);
  return { play: show, note: noteDue };
}
