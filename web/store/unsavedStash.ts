import type { Snapshot } from './types';

/**
 * When saving fails because the page lost its database (WebKit's storage process ended; this
 * page's connections to it never recover), the page is loaded again. Until the new page has
 * saved it, the unsaved state rides along in the window's name, which a reload keeps and which
 * lives with the page itself, not with the storage process.
 */
const PREFIX = 'quorvane-unsaved:';

/** Reloads in a row that may fail to reach the database before the page slows down. */
export const QUICK_RELOADS = 3;
/** After the quick reloads, the page reloads for its storage at most this often. */
export const RELOAD_PAUSE_MS = 60_000;

/** What a window name holder offers: `window` in the page. */
export interface NameHolder {
  name: string;
}

export interface Stash {
  /** When the page was loaded again with it. */
  readonly at: number;
  /** Reloads in a row, this one included, with no save that worked in between. */
  readonly reloads: number;
  readonly snapshot: Snapshot;
}

// A window being torn down (a test's, or a page that is going) may no longer have a name.
function holdsStash(holder: NameHolder): boolean {
  return typeof holder.name === 'string' && holder.name.startsWith(PREFIX);
}

export function stashUnsaved(holder: NameHolder, stash: Stash): void {
  holder.name = `${PREFIX}${JSON.stringify(stash)}`;
}

/** The stashed state, when the window carries one that can be read. */
export function stashedUnsaved(holder: NameHolder): Stash | null {
  if (!holdsStash(holder)) return null;
  try {
    const stash = JSON.parse(holder.name.slice(PREFIX.length)) as Partial<Stash>;
    if (typeof stash.at !== 'number' || !stash.snapshot || typeof stash.snapshot !== 'object') return null;
    // A stash written before reloads were counted stands for one.
    return { at: stash.at, reloads: typeof stash.reloads === 'number' ? stash.reloads : 1, snapshot: stash.snapshot };
  } catch {
    return null;
  }
}

/** Forgets the stash once its state is saved. */
export function dropStash(holder: NameHolder): void {
  if (holdsStash(holder)) holder.name = '';
}

/**
 * Where a page whose save failed stands: `restored` is the stash it was loaded with, `saved`
 * whether a save has worked on it since. Every loss of the database is met with a reload; only
 * reloads that never reach the database (a full disk, a storage process that keeps ending) slow
 * down to one a minute, and from then on the work is at risk until a save works.
 */
export interface AfterSaveFailed {
  /** Reload now, carrying this count of reloads in a row; null: stay and keep retrying. */
  readonly reloads: number | null;
  /** The work of this page may not be kept: the user should copy it out. */
  readonly atRisk: boolean;
}

export function afterSaveFailed(restored: Stash | null, saved: boolean, now: number): AfterSaveFailed {
  if (!restored || saved) return { reloads: 1, atRisk: false };
  const atRisk = restored.reloads >= QUICK_RELOADS;
  const reloadNow = !atRisk || now - restored.at >= RELOAD_PAUSE_MS;
  return { reloads: reloadNow ? restored.reloads + 1 : null, atRisk };
}
