// The quick-add bridge of the main window's page: it owns the global shortcut, registers it with
// the shell, and answers the quick-add window, which keeps no data of its own.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { InvokeError, QUICK_ADD_EVENTS, emit, inDesktopShell, invoke, listen, type QuickAddChip, type QuickAddCommand, type ThemeSnapshot } from '../framework';
import { getLocale, t } from '../i18n';
import { buildQuickAddInput, chipsOf, parseTaskInput, quickAddPlaceholder, warmParser, type Chip } from '../entry';
import { taskIndex, todayStr, type Due } from '../model';
import { appLockStore } from '../sharing';
import { followSettings, store, whenHydrated } from '../store';
import { defaultQuickAddShortcut, parseShortcut, shortcutText } from './shortcut';

export type QuickAddError = 'taken' | 'system' | 'failed';

export interface QuickAddState {
  readonly on: boolean;
  readonly keys: string;
  readonly error: QuickAddError | null;
  readonly wayland: boolean;
  readonly command: string;
}

const ON_KEY = 'quorvane.quickAdd.on';
const KEYS_KEY = 'quorvane.quickAdd.keys';

function readStored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

/** The stored keys in canonical form; anything unreadable is the default. */
function storedKeys(): string {
  const parsed = parseShortcut(readStored(KEYS_KEY) ?? '');
  return parsed ? shortcutText(parsed) : defaultQuickAddShortcut;
}

function storedChoice(): Pick<QuickAddState, 'on' | 'keys'> {
  return { on: readStored(ON_KEY) !== '0', keys: storedKeys() };
}

function initialState(): QuickAddState {
  return { ...storedChoice(), error: null, wayland: false, command: '' };
}

// The defaults until the stored settings are open; then as stored, and again whenever they change.
// Nothing is registered with the shell before `initQuickAdd`, which runs after that.
export const quickAddStore = createStore<QuickAddState>()(() => ({ on: true, keys: defaultQuickAddShortcut, error: null, wayland: false, command: '' }));
let bridgeStarted = false;
followSettings(quickAddStore, storedChoice, () => {
  if (bridgeStarted) void applyQuickAddShortcut();
});

export function useQuickAdd<T>(select: (s: QuickAddState) => T): T {
  return useStore(quickAddStore, select);
}

/** True while the settings row records new keys: the registered shortcut is lifted meanwhile. */
let recording = false;

export function isRecordingShortcut(): boolean {
  return recording;
}

function save(): void {
  const { on, keys } = quickAddStore.getState();
  try {
    localStorage.setItem(ON_KEY, on ? '1' : '0');
    localStorage.setItem(KEYS_KEY, keys);
  } catch {
    // The choice still holds for this run.
  }
}

function errorOf(failure: unknown): QuickAddError {
  const text = failure instanceof InvokeError ? failure.text : null;
  return text === 'taken' || text === 'system' ? text : 'failed';
}

// The tray menu shows the shortcut beside its quick-add item; it asks to hear of each change here
// (the menu reads this module, so it cannot be imported from it).
let shortcutApplied: () => void = () => undefined;

/** Calls `listener` each time the shortcut has been applied (or failed to be). */
export function onQuickAddShortcutApplied(listener: () => void): void {
  shortcutApplied = listener;
}

export async function applyQuickAddShortcut(): Promise<void> {
  if (!inDesktopShell()) return;
  const { on, keys } = quickAddStore.getState();
  let error: QuickAddError | null = null;
  try {
    await invoke('quick_add_set', { shortcut: on && !recording ? keys : null });
  } catch (failure) {
    error = errorOf(failure);
  }
  if (!recording) quickAddStore.setState({ error });
  shortcutApplied();
}

/** The keys the tray menu shows beside its quick-add item, when the shortcut works. */
export function currentQuickAddShortcut(): string | null {
  const { on, wayland, keys } = quickAddStore.getState();
  return on && !wayland && !recording ? keys : null;
}

export function setQuickAddOn(on: boolean): Promise<void> {
  quickAddStore.setState({ on, error: null });
  save();
  return applyQuickAddShortcut();
}

export function setQuickAddKeys(keys: string): Promise<void> {
  recording = false;
  quickAddStore.setState({ keys, error: null });
  save();
  return applyQuickAddShortcut();
}

export function pauseQuickAddShortcut(paused: boolean): Promise<void> {
  recording = paused;
  return applyQuickAddShortcut();
}

/** The main page's theme as the small pages copy it. */
export function themeSnapshot(): ThemeSnapshot {
  const root = document.documentElement;
  const vars: Record<string, string> = {};
  for (let i = 0; i < root.style.length; i++) {
    const name = root.style.item(i);
    if (name.startsWith('--')) vars[name] = root.style.getPropertyValue(name);
  }
  return { mode: root.getAttribute('data-theme') ?? 'light', vars };
}

/** The main page's language, for the small pages. */
export function pageLanguage(): string {
  return document.documentElement.getAttribute('lang') || getLocale();
}

const CHIP_KIND: Readonly<Partial<Record<Chip['kind'], QuickAddChip['kind']>>> = {
  due: 'date',
  deadline: 'deadline',
  repeat: 'repeat',
  list: 'list',
  tag: 'tag',
  target: 'target',
  estimate: 'estimate',
  priority: 'priority',
};

/** What typed text would add: its title and the chips of what was read, in the add field's order. */
export function previewQuickAdd(text: string, now: number = Date.now()): { title: string; chips: QuickAddChip[] } {
  const lists = [...store.getState().lists.values()].filter((l) => !l.deleted);
  const parsed = parseTaskInput(text, { now, knownLists: lists.map((l) => l.name), estimates: true });
  // Over a locked app the window must not show list or tag names.
  const locked = appLockStore.getState().appLocked;
  const chips: QuickAddChip[] = [];
  for (const chip of chipsOf(parsed, parsed.recurrence, lists, now)) {
    const kind = CHIP_KIND[chip.kind];
    if (!kind || (locked && (kind === 'list' || kind === 'tag'))) continue;
    if (kind === 'tag') chips.push({ kind, text: chip.key.slice('tag:'.length) });
    else if (kind === 'priority') chips.push({ kind, text: chip.text, level: parsed.priority });
    else chips.push({ kind, text: chip.text });
  }
  return { title: parsed.title, chips };
}

/** Adds the typed task; its id, or null when the text names no task. */
export function addFromQuickAdd(text: string, now: number = Date.now()): string | null {
  const built = buildQuickAddInput(store.getState(), text, { now, estimates: true });
  if (!built || !built.parsed.title) return null;
  const due: Due | null = built.input.due ?? (built.input.recurrence ? { date: todayStr(now), time: null } : null);
  return store.getState().addTask({ ...built.input, due })?.id ?? null;
}

function tasksMade(): number {
  const index = taskIndex(store.getState().tasks);
  return index.openCount + index.doneCount;
}

function send(event: string, payload: unknown): void {
  void emit(event, payload).catch(() => undefined);
}

export function runQuickAddCommand(command: QuickAddCommand): void {
  switch (command.kind) {
    case 'ready':
      // The window is up and the first key is coming: the parser's tables are built meanwhile.
      warmParser();
      send(QUICK_ADD_EVENTS.setup, {
        placeholder: quickAddPlaceholder({ kind: 'smart', id: 'inbox' }, tasksMade()),
        footer: t('quickAddAnywhere.footer'),
        theme: themeSnapshot(),
        lang: pageLanguage(),
      });
      return;
    case 'preview':
      send(QUICK_ADD_EVENTS.preview, { seq: command.seq, ...previewQuickAdd(command.text) });
      return;
    case 'add':
      addFromQuickAdd(command.text);
      return;
  }
}

function isCommand(payload: unknown): payload is QuickAddCommand {
  if (typeof payload !== 'object' || payload === null) return false;
  const c = payload as Record<string, unknown>;
  if (c.kind === 'ready') return true;
  if (c.kind === 'add') return typeof c.text === 'string';
  return c.kind === 'preview' && typeof c.text === 'string' && typeof c.seq === 'number';
}

export async function initQuickAdd(): Promise<void> {
  if (!inDesktopShell()) return;
  await whenHydrated();
  try {
    const info = await invoke<{ wayland?: unknown; command?: unknown } | null>('quick_add_info');
    quickAddStore.setState({ wayland: info?.wayland === true, command: typeof info?.command === 'string' ? info.command : '' });
  } catch {
    // No answer: no Wayland, no command to show.
  }
  listen<unknown>(QUICK_ADD_EVENTS.cmd, (payload) => {
    if (isCommand(payload)) runQuickAddCommand(payload);
  });
  bridgeStarted = true;
  await applyQuickAddShortcut();
}

/** Back to the stored state, for tests. */
export function resetQuickAdd(): void {
  recording = false;
  bridgeStarted = false;
  quickAddStore.setState(initialState(), true);
}
