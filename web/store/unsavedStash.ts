import type { Snapshot } from './types';

/**
 * When saving keeps failing because the page lost its database (WebKit's storage process ended;
 * this page's connections to it never recover), the page is loaded again. Until the new page has
 * saved it, the unsaved state rides along in the window's name, which a reload keeps and which
 * lives with the page itself, not with the storage process.
 */
const PREFIX = 'quorvane-unsaved:';

/** What a window name holder offers: `window` in the page. */
export interface NameHolder {
  name: string;
}

export interface Stash {
  readonly at: number;
  readonly snapshot: Snapshot;
}

export function stashUnsaved(holder: NameHolder, snapshot: Snapshot, at: number): void {
  holder.name = `${PREFIX}${JSON.stringify({ at, snapshot })}`;
}

/** The stashed state, when the window carries one that can be read. */
export function stashedUnsaved(holder: NameHolder): Stash | null {
  if (!holder.name.startsWith(PREFIX)) return null;
  try {
    const stash = JSON.parse(holder.name.slice(PREFIX.length)) as Partial<Stash>;
    return typeof stash.at === 'number' && stash.snapshot && typeof stash.snapshot === 'object' ? (stash as Stash) : null;
  } catch {
    return null;
  }
}

/** Forgets the stash once its state is saved. */
export function dropStash(holder: NameHolder): void {
  if (holder.name.startsWith(PREFIX)) holder.name = '';
}
