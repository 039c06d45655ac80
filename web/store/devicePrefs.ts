// Per-device preferences beside the snapshot: never synced. Every reader
// tolerates a missing or unreadable value and falls back to its default.

export type ThemePref = 'light' | 'dark' | 'system';

export interface StoredView {
  kind: 'smart' | 'list' | 'tag' | 'filter';
  id: string;
}

/** A stored value; storage that cannot be read counts as absent. */
export function readLocal(key: string): string | null {
  try {
    return globalThis.localStorage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** A stored JSON value; absent, unreadable or malformed storage gives undefined. */
export function readLocalJson(key: string): unknown {
  const text = readLocal(key);
  if (text === null) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

/** Stores a value, or removes it for null; storage that cannot be written is left as it was. */
export function writeLocal(key: string, value: string | null): void {
  try {
    if (value === null) globalThis.localStorage?.removeItem(key);
    else globalThis.localStorage?.setItem(key, value);
  } catch {
    // Full or forbidden storage only costs the value at the next start.
  }
}

export function writeLocalJson(key: string, value: unknown): void {
  writeLocal(key, JSON.stringify(value));
}

/** A value of this window's session; storage that cannot be read counts as absent. */
export function readSession(key: string): string | null {
  try {
    return globalThis.sessionStorage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function writeSession(key: string, value: string): void {
  try {
    globalThis.sessionStorage?.setItem(key, value);
  } catch {
    // The value then lasts only as long as the page keeps it in memory.
  }
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function readTheme(): ThemePref {
  const v = readLocal('quorvane.theme');
  return v === 'light' || v === 'dark' || v === 'system' ? v : 'system';
}

export function readAccent(): string {
  return readLocal('quorvane.accent') || 'cobalt';
}

export function readTrueBlack(): boolean {
  return readLocal('quorvane.trueBlack') === '1';
}

export function readSeasonal(): boolean {
  return readLocal('quorvane.seasonal') !== '0';
}

export function readAppIcon(): string {
  return readLocal('quorvane.appIcon') || 'cobalt';
}

export function readSyncAppearance(): boolean {
  return readLocal('quorvane.syncAppearance') !== '0';
}

export function readNotifyOnThisDevice(): boolean {
  return readLocal('quorvane.notifyOnThisDevice') !== '0';
}

export function readCalendarHidden(): string[] {
  const v = readLocalJson('quorvane.calendarHidden');
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : [];
}

export function readListSeen(): Record<string, number> {
  const v = readLocalJson('quorvane.listSeen');
  if (!isPlainObject(v)) return {};
  const out: Record<string, number> = {};
  for (const [k, at] of Object.entries(v)) if (typeof at === 'number') out[k] = at;
  return out;
}

export function readFoldersCollapsed(): Record<string, true> {
  const v = readLocalJson('quorvane.foldersCollapsed');
  if (!isPlainObject(v)) return {};
  const out: Record<string, true> = {};
  for (const [k, on] of Object.entries(v)) if (on === true) out[k] = true;
  return out;
}

export function readDetailFloats(): boolean {
  return readLocal('quorvane.detailFloats') === '1';
}

const VIEW_KINDS: ReadonlySet<string> = new Set(['smart', 'list', 'tag', 'filter']);
const TODAY: StoredView = { kind: 'smart', id: 'today' };

export function readView(): StoredView {
  const v = readLocalJson('quorvane.view');
  if (!isPlainObject(v) || typeof v.kind !== 'string' || !VIEW_KINDS.has(v.kind) || typeof v.id !== 'string') {
    return TODAY;
  }
  return { kind: v.kind as StoredView['kind'], id: v.id };
}

/** The stored page id when it is one the caller knows, else "list". */
export function readPage<P extends string>(pages: readonly P[]): P | 'list' {
  const v = readLocal('quorvane.page');
  return v !== null && (pages as readonly string[]).includes(v) ? (v as P) : 'list';
}
