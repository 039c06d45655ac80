import type { Snapshot } from './types';

/**
 * When saving fails because the page lost its database (WebKit's storage process ended; this
 * page's connections to it never recover), the page is loaded again. Until the new page has
 * saved it, the unsaved state rides along in the window's name, which a reload keeps and which
 * lives with the page itself, not with the storage process.
 */
const PREFIX = 'quorvane-unsaved:';

/** Reloads in a row that may fail to reach the database before the page waits between them. */
export const QUICK_RELOADS = 3;
/** The first wait after the quick reloads; each further one doubles, up to the longest. */
export const RELOAD_PAUSE_MIN_MS = 2_000;
/** The longest wait between reloads: the page never stops reloading while its work is unsaved. */
export const RELOAD_PAUSE_MAX_MS = 30_000;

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

/** What a page keeps of the stash it was loaded with once its store holds the state: the whole state is not kept twice. */
export type StashMark = Pick<Stash, 'at' | 'reloads'>;

/** The stash's time and count of reloads, without its state. */
export function stashMark(stash: Stash | null): StashMark | null {
  return stash ? { at: stash.at, reloads: stash.reloads } : null;
}

/**
 * A page loaded again in a new web process finds its state in the file of unsaved work, not in
 * the window's name (which stays with the old process): only the stash's time and count of
 * reloads ride along, in its address.
 */
const MARK_PARAM = 'unsaved';

/** The mark as its address carries it. */
export function markText(mark: StashMark): string {
  return `${Math.max(0, Math.round(mark.at))}-${Math.max(0, Math.round(mark.reloads))}`;
}

/** The mark an address's query carries; null when it carries none that can be read. */
export function markOfQuery(search: string): StashMark | null {
  const found = /^(\d{1,16})-(\d{1,6})$/.exec(new URLSearchParams(search).get(MARK_PARAM) ?? '');
  return found ? { at: Number(found[1]), reloads: Number(found[2]) } : null;
}

/** The mark of the page's address, taken out of it: a reload by hand later does not count again. */
export function takeAddressMark(page: Pick<Window, 'location' | 'history'>): StashMark | null {
  const mark = markOfQuery(page.location.search ?? '');
  if (!mark) return null;
  const params = new URLSearchParams(page.location.search);
  params.delete(MARK_PARAM);
  const query = params.toString();
  page.history.replaceState(page.history.state, '', `${page.location.pathname}${query ? `?${query}` : ''}${page.location.hash}`);
  return mark;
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
 * whether a save has worked on it since. Every loss of the database is met with a reload; reloads
 * that never reach the database (a full disk, a storage process that keeps ending) come at once
 * at first, then after waits that grow to a bound and stay there, and from then on the work is
 * at risk until a save works. However often the database is lost, the page never stops trying.
 */
export interface AfterSaveFailed {
  /** Reloads in a row, this coming one included, with no save that worked in between. */
  readonly reloads: number;
  /** When to reload (a time in milliseconds): now or later. */
  readonly at: number;
  /** The work of this page may not be kept: the user should copy it out. */
  readonly atRisk: boolean;
}

/** How long after a reload that did not reach the database the next one waits. */
export function reloadPause(reloads: number): number {
  if (reloads < QUICK_RELOADS) return 0;
  return Math.min(RELOAD_PAUSE_MAX_MS, RELOAD_PAUSE_MIN_MS * 2 ** (reloads - QUICK_RELOADS));
}

export function afterSaveFailed(restored: StashMark | null, saved: boolean, now: number): AfterSaveFailed {
  if (!restored || saved) return { reloads: 1, at: now, atRisk: false };
  return { reloads: restored.reloads + 1, at: Math.max(now, restored.at + reloadPause(restored.reloads)), atRisk: restored.reloads >= QUICK_RELOADS };
}
