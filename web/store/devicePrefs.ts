// Per-device preferences beside the snapshot: never synced. Every reader
// tolerates a missing or unreadable value and falls back to its default.

export type ThemePref = 'light' | 'dark' | 'system';

export interface StoredView {
  kind: 'smart' | 'list' | 'tag' | 'filter';
  id: string;
}

function read(key: string): string | null {
  try {
    return globalThis.localStorage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

function readJson(key: string): unknown {
  const text = read(key);
  if (text === null) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function readTheme(): ThemePref {
  const v = read('quorvane.theme');
  return v === 'light' || v === 'dark' || v === 'system' ? v : 'system';
}

export function readAccent(): string {
  return read('quorvane.accent') || 'cobalt';
}

export function readTrueBlack(): boolean {
  return read('quorvane.trueBlack') === '1';
}

export function readSeasonal(): boolean {
  return read('quorvane.seasonal') !== '0';
}

export function readAppIcon(): string {
  return read('quorvane.appIcon') || 'cobalt';
}

export function readSyncAppearance(): boolean {
  return read('quorvane.syncAppearance') !== '0';
}

export function readNotifyOnThisDevice(): boolean {
  return read('quorvane.notifyOnThisDevice') !== '0';
}

export function readCalendarHidden(): string[] {
  const v = readJson('quorvane.calendarHidden');
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : [];
}

export function readListSeen(): Record<string, number> {
  const v = readJson('quorvane.listSeen');
  if (!isPlainObject(v)) return {};
  const out: Record<string, number> = {};
  for (const [k, at] of Object.entries(v)) if (typeof at === 'number') out[k] = at;
  return out;
}

export function readFoldersCollapsed(): Record<string, true> {
  const v = readJson('quorvane.foldersCollapsed');
  if (!isPlainObject(v)) return {};
  const out: Record<string, true> = {};
  for (const [k, on] of Object.entries(v)) if (on === true) out[k] = true;
  return out;
}

export function readDetailFloats(): boolean {
  return read('quorvane.detailFloats') === '1';
}

const VIEW_KINDS: ReadonlySet<string> = new Set(['smart', 'list', 'tag', 'filter']);
const TODAY: StoredView = { kind: 'smart', id: 'today' };

export function readView(): StoredView {
  const v = readJson('quorvane.view');
  if (!isPlainObject(v) || typeof v.kind !== 'string' || !VIEW_KINDS.has(v.kind) || typeof v.id !== 'string') {
    return TODAY;
  }
  return { kind: v.kind as StoredView['kind'], id: v.id };
}

/** The stored page id when it is one the caller knows, else "list". */
export function readPage<P extends string>(pages: readonly P[]): P | 'list' {
  const v = read('quorvane.page');
  return v !== null && (pages as readonly string[]).includes(v) ? (v as P) : 'list';
}
