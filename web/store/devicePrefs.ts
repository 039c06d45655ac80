// Per-device preferences beside the snapshot: never synced. One table says, for each, the key it
// is stored under, how its stored text is read and how a value is written, so that reader and writer
// cannot drift apart. Every reader tolerates a missing or unreadable value and falls back to its
// default; storage that cannot be written is left as it was.

export type ThemePref = 'light' | 'dark' | 'system';

export interface CompletedFilter {
  readonly range: 'today' | 'week' | 'month' | 'all';
  readonly sort: 'newest' | 'oldest' | 'title' | 'list' | 'priority';
  /** "" for any list, "inbox" for the Inbox, else a list id. */
  readonly list: string;
  /** "" for any tag. */
  readonly tag: string;
}

export const DEFAULT_COMPLETED_FILTER: CompletedFilter = { range: 'all', sort: 'newest', list: '', tag: '' };

export interface DevicePref<T> {
  readonly key: string;
  /** The value of a stored text; null stands for absent or unreadable. */
  readonly read: (text: string | null) => T;
  /** The text to store; null removes the key. */
  readonly write: (value: T) => string | null;
}

/** A stored value; storage that cannot be read counts as absent. */
function readLocal(key: string): string | null {
  try {
    return globalThis.localStorage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

function writeLocal(key: string, value: string | null): void {
  try {
    if (value === null) globalThis.localStorage?.removeItem(key);
    else globalThis.localStorage?.setItem(key, value);
  } catch {
    // Full or forbidden storage only costs the preference at the next start.
  }
}

/** A stored JSON text's value; absent or malformed text gives undefined. */
function parseJson(text: string | null): unknown {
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

function textsOf(value: unknown): readonly string[] {
  return Array.isArray(value) ? value.filter((x): x is string => typeof x === 'string') : [];
}

/** A switch that is on unless stored as "0". */
function onUnlessOff(key: string): DevicePref<boolean> {
  return { key, read: (v) => v !== '0', write: (on) => (on ? '1' : '0') };
}

/** A switch that is off unless stored as "1". */
function offUnlessOn(key: string): DevicePref<boolean> {
  return { key, read: (v) => v === '1', write: (on) => (on ? '1' : '0') };
}

function text(key: string, fallback: string): DevicePref<string> {
  return { key, read: (v) => v || fallback, write: (v) => v };
}

function json<T>(key: string, read: (value: unknown) => T): DevicePref<T> {
  return { key, read: (v) => read(parseJson(v)), write: (value) => JSON.stringify(value) };
}

export const DEVICE_PREFS = {
  theme: {
    key: 'quorvane.theme',
    read: (v: string | null): ThemePref => (v === 'light' || v === 'dark' || v === 'system' ? v : 'system'),
    write: (v: ThemePref) => v,
  },
  accent: text('quorvane.accent', 'cobalt'),
  appIcon: text('quorvane.appIcon', 'cobalt'),
  trueBlack: offUnlessOn('quorvane.trueBlack'),
  seasonal: onUnlessOff('quorvane.seasonal'),
  syncAppearance: onUnlessOff('quorvane.syncAppearance'),
  notifyOnThisDevice: onUnlessOff('quorvane.notifyOnThisDevice'),
  // Off removes the key rather than storing "0".
  detailFloats: { key: 'quorvane.detailFloats', read: (v: string | null) => v === '1', write: (on: boolean) => (on ? '1' : null) },
  calendarHidden: json('quorvane.calendarHidden', textsOf),
  // This device's calendar choices; the calendar store reads its fields (older copies held feeds too).
  calendar: json('quorvane.calendar.v1', (v): Readonly<Record<string, unknown>> => (isPlainObject(v) ? v : {})),
  listSeen: json('quorvane.listSeen', (v): Readonly<Record<string, number>> => {
    const out: Record<string, number> = {};
    if (isPlainObject(v)) for (const [k, at] of Object.entries(v)) if (typeof at === 'number') out[k] = at;
    return out;
  }),
  // Written with every folder toggled so far; only the collapsed ones count.
  foldersCollapsed: json('quorvane.foldersCollapsed', (v): Readonly<Record<string, boolean>> => {
    const out: Record<string, true> = {};
    if (isPlainObject(v)) for (const [k, on] of Object.entries(v)) if (on === true) out[k] = true;
    return out;
  }),
  // Folded sections (by id) and folded groups of Today ("today:" and the group's key).
  collapsedSections: json('quorvane.collapsedSections', textsOf),
  // The day views shown as day boards.
  dayBoards: json('quorvane.dayBoards.v1', (v): readonly string[] => (Array.isArray(v) ? v.filter((x): x is string => x === 'next3' || x === 'upcoming') : [])),
  // The page and the view are the shell's to validate: their ids are its own.
  page: { key: 'quorvane.page', read: (v: string | null) => v, write: (v: string | null) => v },
  view: json('quorvane.view', (v): unknown => v),
  // Widths in pixels; the shell owns their bounds.
  sidebarWidth: { key: 'quorvane.sidebarWidth', read: (v: string | null) => v, write: (v: string | null) => v },
  detailWidth: { key: 'quorvane.detailWidth', read: (v: string | null) => v, write: (v: string | null) => v },
  // The reminders' marks against ringing twice: the newest fired ring keys, the last poll, and the
  // daily-summary slots sent today.
  remindersFired: json('quorvane.remindersFired.v1', textsOf),
  remindersLastCheck: {
    key: 'quorvane.remindersLastCheck.v1',
    read: (v: string | null): number | null => (v !== null && Number.isFinite(Number(v)) && Number(v) !== 0 ? Number(v) : null),
    write: (at: number | null) => (at === null ? null : String(at)),
  },
  agendaFired: json('quorvane.agendaFired.v1', textsOf),
  // The "YYYY-MM" of the last monthly pace note.
  paceNoteFired: {
    key: 'quorvane.paceNoteFired.v1',
    read: (v: string | null): string | null => (v !== null && /^\d{4}-\d{2}$/.test(v) ? v : null),
    write: (month: string | null) => month,
  },
  // The completed page's filters; a stored value without a range and a sort gives the defaults.
  completedFilter: json('quorvane.completedFilter.v1', (v): CompletedFilter => {
    const ranges = ['today', 'week', 'month', 'all'];
    const sorts = ['newest', 'oldest', 'title', 'list', 'priority'];
    if (!isPlainObject(v) || !ranges.includes(v.range as string) || !sorts.includes(v.sort as string)) return DEFAULT_COMPLETED_FILTER;
    const text = (x: unknown) => (typeof x === 'string' ? x : '');
    return { range: v.range as CompletedFilter['range'], sort: v.sort as CompletedFilter['sort'], list: text(v.list), tag: text(v.tag) };
  }),
  // The list menu's export choices: done tasks in the export, and in their places rather than last.
  exportIncludeDone: offUnlessOn('quorvane.exportIncludeDone'),
  exportDoneInPlace: offUnlessOn('quorvane.exportDoneInPlace'),
};

export function readPref<T>(pref: DevicePref<T>): T {
  return pref.read(readLocal(pref.key));
}

export function writePref<T>(pref: DevicePref<T>, value: T): void {
  writeLocal(pref.key, pref.write(value));
}
