import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { within } from '../framework';
import { collaborators } from './collaborators';
import { createVeskStore, savingOf, whenStoreHydrated, type StorageEvent, type VeskState, type VeskStore } from './createVeskStore';
import { idbPersistence, type AtRestCodec, type SnapshotWorker } from './idbPersistence';
import type { OpeningView } from './firstScreen';
import { snapshotSteps, toSnapshot, toSnapshotInSteps } from './snapshot';
import { runStepsInTurns } from './steps';
import type { Task } from '../model';
import type { Persistence, Snapshot } from './types';
import { afterSaveFailed, dropStash, markOfQuery, markText, reloadPause, stashMark, stashUnsaved, stashedUnsaved, takeAddressMark, type Stash, type StashMark } from './unsavedStash';
import { viewFeed } from './viewFeed';
import { unsavedFileKeeper, type KeptUnsaved, type UnsavedFileKeeper, type UnsavedFileShell } from './unsavedFile';

export interface StorageHealth {
  /** The last save failed; saving is retried until one works. */
  readonly saveFailing: boolean;
  /**
   * Saves have failed through reloads in a row: the work of this session may not be kept until
   * one works, and the user should copy it out.
   */
  readonly workAtRisk: boolean;
  /** What loading found: stored data kept aside, or stored data that blocks saving. */
  readonly loadProblem: 'keptAside' | 'saveOff' | null;
  /** Stored records that could not be read and were left out at load; 0 when none. */
  readonly recordsSetAside: number;
  /** Whether the data as found was kept aside before those records went. */
  readonly recordsKept: boolean;
}

/** How keeping the application's data goes, for the page to tell the user. */
export const storageHealth = createStore<StorageHealth>()(() => ({ saveFailing: false, workAtRisk: false, loadProblem: null, recordsSetAside: 0, recordsKept: true }));

function pageWindow(): Window | null {
  return typeof window !== 'undefined' && typeof window.location?.reload === 'function' ? window : null;
}

/** How this page's saving stands: the stash it was loaded with, and whether a save has worked since. */
export interface PageSaving {
  readonly restored: StashMark | null;
  saved: boolean;
  /** A reload waiting for its turn, dropped when a save works first. */
  reload: ReturnType<typeof setTimeout> | null;
  /** The shell's file of unsaved work, in a window that keeps one. */
  readonly file?: UnsavedFileKeeper;
  /** Loads the page again in a new web process, which takes its state from the file; see `UnsavedFileShell.reloadFresh`. */
  readonly reloadFresh?: (mark: string) => Promise<unknown>;
}

/**
 * How long a reload waits for the file of unsaved work to be written: the window's name does not
 * outlive the program, the file does, and only a page whose file is written goes to a new web
 * process, which keeps nothing of the old page's memory. The file of a large store takes seconds
 * (its sealing, its text, the hand-over to the shell), longer on a busy machine.
 */
export const FILE_BEFORE_RELOAD_MS = 10_000;

// The last reload each page asked for: what its stash was taken from and how to take it again.
const leaving = new WeakMap<Window, { taken: unknown; reloads: number; state: () => { toSnapshot(): Snapshot } }>();

function stashOnLeaving(page: Window): void {
  const asked = leaving.get(page);
  leaving.delete(page);
  if (!asked) return;
  // With nothing taken in since, the stash holds the state already: the text of a large one is
  // not made a second time, on a page being torn down whose memory is not yet given back.
  const last = asked.state();
  if (last !== asked.taken) stashUnsaved(page, { at: Date.now(), reloads: asked.reloads, snapshot: last.toSnapshot() });
}

// A page that lost its database never reaches it again (see unsavedStash.ts); a page loaded
// again does, and the state goes along. The page runs on until the reload takes it away, and
// what it takes in meanwhile (an agent's tasks) goes along too. The stash is stamped with the
// time its state was taken: the file of unsaved work may be written after the reload was asked
// for, and the next page loads whichever of the two is newer.
function reloadWithState(page: Window, reloads: number, state: () => { toSnapshot(): Snapshot }): void {
  const taken = state();
  stashUnsaved(page, { at: Date.now(), reloads, snapshot: taken.toSnapshot() });
  // One listener however often the page asks: a reload that did not happen is asked for again.
  if (!leaving.has(page)) page.addEventListener('pagehide', () => stashOnLeaving(page), { once: true });
  leaving.set(page, { taken, reloads, state });
  page.location.reload();
}

/**
 * How long a reload asked for after failed saves may take before the page counts it as not
 * happening and asks again at the next failure: a reload whose load fails (WebKit's network
 * process ending as it starts) leaves the page where it was, its saves still failing. Long: a
 * load that is still to start when asked again is cancelled, and on a page busy with its
 * storage's failures a reload has taken tens of seconds to start.
 */
export const RELOAD_AGAIN_MS = 60_000;

/**
 * How long the page waits for the file to be read back before a reload in a new web process, and
 * for that reload once asked for; past either, it reloads in its own process with the window's name.
 */
export const FRESH_RELOAD_BOUND_MS = 15_000;

// Agents' calls wait while the page makes sure the file holds every change before it goes: a
// change made after the file was read back would be in neither the file nor the next page.
let agentsHeld: Promise<void> | null = null;

function holdAgentCalls(): () => void {
  let open = () => undefined as void;
  const held = new Promise<void>((resolve) => (open = resolve));
  agentsHeld = held;
  return () => {
    if (agentsHeld === held) agentsHeld = null;
    open();
  };
}

/** Resolves when an agent's call may go on: at once, unless the page is about to be loaded again. */
export function agentCallsOpen(): Promise<void> {
  return agentsHeld ?? Promise.resolve();
}

/**
 * Asks for a reload in a new web process once the file, read back, holds every change the page
 * has: a page loaded again in its own process leaves the old page's memory there, a whole store's
 * worth at each loss of the database, which the engine gives back slowly if at all; a new process
 * starts empty. The file's state is then the only copy, so nothing may have changed since it was
 * read back: the check and the request are made in one turn, and the shell ends the process
 * within the request. Settles when the page stays after all: the file was not sure, the shell
 * could not, or the process was still there past the bound.
 */
async function tryReloadFresh(saving: PageSaving, data: VeskStore, reloads: number, still: () => boolean): Promise<void> {
  const { file, reloadFresh } = saving;
  if (!file || !reloadFresh) return;
  const held = await within(file.readBack(), FRESH_RELOAD_BOUND_MS, null);
  const changes = savingOf(data)?.changes();
  if (held === null || changes === undefined || changes > held || !still()) return;
  const going = reloadFresh(markText({ at: Date.now(), reloads })).then(() => new Promise<void>(() => undefined));
  await within(going, FRESH_RELOAD_BOUND_MS, undefined).catch(() => undefined);
}

// Once the file has been written: a reload in a new web process when the file is sure to hold the
// state, else in this one with the state in the window's name, as before.
async function reloadAfterFile(saving: PageSaving, data: VeskStore, reloads: number, still: () => boolean, reload: () => void): Promise<void> {
  const open = saving.reloadFresh && saving.file ? holdAgentCalls() : () => undefined;
  try {
    await tryReloadFresh(saving, data, reloads, still);
  } finally {
    open();
  }
  await within(saving.file?.flush() ?? Promise.resolve(), FILE_BEFORE_RELOAD_MS, undefined);
  // A save that worked meanwhile called the reload off.
  if (still()) reload();
}

/** Tells the page's saving what the store's storage did, and reloads the page when its database is lost. */
export function noteStorage(event: StorageEvent, data: VeskStore, page: Window | null, saving: PageSaving, count = 0): void {
  if (event === 'keptAside' || event === 'saveOff') return void storageHealth.setState({ loadProblem: event });
  if (event === 'recordsKeptAside' || event === 'recordsNotKept') return void storageHealth.setState({ recordsSetAside: count, recordsKept: event === 'recordsKeptAside' });
  // A save that hangs may be one that fails: the file keeps the work meanwhile.
  if (event === 'saveSlow') return void saving.file?.saveFailed();
  if (event === 'saved') {
    saving.saved = true;
    saving.file?.saved(savingOf(data)?.savedChanges() ?? 0);
    if (saving.reload !== null) clearTimeout(saving.reload);
    saving.reload = null;
    if (page) dropStash(page);
    if (storageHealth.getState().saveFailing) storageHealth.setState({ saveFailing: false, workAtRisk: false });
    return;
  }
  const now = Date.now();
  const next = afterSaveFailed(saving.restored, saving.saved, now);
  storageHealth.setState({ saveFailing: true, workAtRisk: next.atRisk });
  const written = saving.file?.saveFailed();
  if (!page || saving.reload !== null) return;
  const state = () => data.getState();
  // Once asked for, the reload counts as under way for its bound: a page still here after it asks
  // again at the next failure (saves that fail are tried again, and told each time).
  const reload = () => {
    reloadWithState(page, next.reloads, state);
    const asked: ReturnType<typeof setTimeout> = setTimeout(() => {
      if (saving.reload === asked) saving.reload = null;
    }, RELOAD_AGAIN_MS);
    saving.reload = asked;
  };
  if (!written && next.at <= now) return reload();
  // Saves go on failing meanwhile, each told; the reload comes on time whatever they do, once the
  // file is written or has had its time.
  const timer = setTimeout(reload, Math.max(0, next.at - now) + (written ? FILE_BEFORE_RELOAD_MS : 0));
  saving.reload = timer;
  // The window's name, which carries the state over the reload, goes with the program if it ends
  // before the next page has written the file: what came in since this write goes there first.
  void written?.then(() => {
    if (saving.reload !== timer) return;
    clearTimeout(timer);
    const flushed: ReturnType<typeof setTimeout> = setTimeout(() => void reloadAfterFile(saving, data, next.reloads, () => saving.reload === flushed, reload), Math.max(0, next.at - Date.now()));
    saving.reload = flushed;
  });
}

let instance: { store: VeskStore; persistence: Persistence; file?: UnsavedFileKeeper } | null = null;

/**
 * How long a page loaded again with unsaved state may take to load it. Its start reads storage
 * before the store exists, and with WebKit's storage helper gone for good that read may never
 * answer: nothing would fail, so nothing would reload.
 */
export const STASHED_START_BOUND_MS = 20_000;

/**
 * Loads the page again, the same state riding along, when it was loaded with unsaved state and
 * its store has not loaded that within the bound (or the back-off, when longer). Once the store
 * has loaded, its saves tell how storage goes and take over.
 */
export function boundStashedStart(
  page: Window | null = pageWindow(),
  hydrated: () => boolean = () => instance?.store.getState().hydrated === true,
  reloadFresh: ((mark: string) => Promise<unknown>) | undefined = unsavedFileShell?.reloadFresh,
): void {
  // Only the stash's time is held while waiting: its state is read from the window again if it is
  // needed, so the page does not keep a second copy of it beside the store's.
  const stash = page ? stashMark(stashedUnsaved(page)) : null;
  // A page loaded in a new web process has its state in the file, which it never touched before
  // its store loaded: it is loaded that way again.
  const marked = page && !stash && reloadFresh ? markOfQuery(page.location?.search ?? '') : null;
  const waiting = stash ?? marked;
  if (!page || !waiting) return;
  setTimeout(
    () => {
      if (hydrated()) return;
      if (marked) return void reloadFresh?.(markText({ at: Date.now(), reloads: marked.reloads + 1 })).catch(() => undefined);
      const still = stashedUnsaved(page);
      if (still?.at !== waiting.at) return;
      const carried = { toSnapshot: () => still.snapshot };
      reloadWithState(page, waiting.reloads + 1, () => carried);
    },
    Math.max(STASHED_START_BOUND_MS, reloadPause(waiting.reloads)),
  );
}

let openingView: ((data: VeskState) => OpeningView | null) | undefined;
let handed: { readonly value: Promise<unknown> } | null = null;

/**
 * The read of the stored snapshot the page's bootstrap has just made, with nothing written since:
 * the store loads it instead of reading the whole value a second time.
 */
export function handOverStoredSnapshot(value: Promise<unknown>): void {
  handed = { value };
}

function takeHanded(): { readonly value: Promise<unknown> } | null {
  const value = handed;
  handed = null;
  return value;
}

/** Tells the store which view the next start opens, for the first screen saved beside the data. */
export function setOpeningView(pick: (data: VeskState) => OpeningView | null): void {
  openingView = pick;
}
let codec: AtRestCodec | undefined;
let sealingWorker: (() => SnapshotWorker | null) | undefined;
let unsavedFileShell: UnsavedFileShell | undefined;

/**
 * Has the store keep its unsaved state in the shell's file while saving fails, and look for one
 * when it loads; set by the main window's bootstrap before the store is first used.
 */
export function keepUnsavedInFile(shell: UnsavedFileShell): void {
  unsavedFileShell = shell;
}

const plainCodec: AtRestCodec = { read: async (stored) => stored, write: async (snapshot) => snapshot };

/** The newer of the window's stash and the kept file: the state the page loads instead of the stored one. */
export function newerUnsaved(stash: Stash | null, kept: KeptUnsaved | null): Snapshot | null {
  if (kept && (!stash || kept.at > stash.at)) return kept.snapshot;
  return stash?.snapshot ?? null;
}

/**
 * The page's persistence when it may have unsaved work to load instead of the stored data: the
 * newer of the window's stash and the kept file. Work that came in the stash lives only in this
 * window, which goes with the program if WebKit aborts it, until a save works: once the store
 * holds it (`loaded`), it goes to the file as after a failed save.
 */
export function loadingUnsaved(
  stored: Persistence,
  restored: Stash | null,
  file: UnsavedFileKeeper | undefined,
  loaded: () => Promise<void>,
): { persistence: Persistence; loadedUnsaved: () => boolean } {
  // The state to load is let go once it is handed over: the store holds it from then on, and a
  // page that kept it too would hold a whole second copy of a large store for as long as it runs.
  let unsaved: Promise<{ snapshot: Snapshot; stashed: boolean } | null> | null = file
    ? file.take(restored?.at).then((kept) => pick(newerUnsaved(restored, kept)))
    : Promise.resolve(pick(restored?.snapshot ?? null));
  function pick(snapshot: Snapshot | null) {
    const stashed = snapshot !== null && snapshot === restored?.snapshot;
    restored = null;
    return snapshot === null ? null : { snapshot, stashed };
  }
  const found: Promise<boolean> = unsaved.then((u) => u !== null);
  let loadedUnsaved = false;
  const persistence: Persistence = {
    ...stored,
    load: async () => {
      const taken = await unsaved;
      unsaved = null;
      loadedUnsaved = !!taken;
      if (file && taken?.stashed) void loaded().then(() => file.saveFailed());
      return taken ? taken.snapshot : stored.load();
    },
    loadFirstScreen: async () => ((await found) ? null : (stored.loadFirstScreen?.() ?? null)),
  };
  return { persistence, loadedUnsaved: () => loadedUnsaved };
}

/**
 * How the snapshot is sealed at rest, and the writer worker that seals it off the page's thread;
 * set by the page's bootstrap before the store is first used.
 */
export function setSnapshotCodec(c: AtRestCodec, worker?: () => SnapshotWorker | null): void {
  codec = c;
  sealingWorker = worker;
}

// Made on first use, so that importing the store loads nothing.
function app(): { store: VeskStore; persistence: Persistence; file?: UnsavedFileKeeper } {
  if (!instance) {
    const stored = idbPersistence({ ...(codec ? { codec, ...(sealingWorker ? { worker: sealingWorker } : {}) } : {}), firstRead: takeHanded });
    const page = pageWindow();
    const restored = page ? stashedUnsaved(page) : null;
    const file = unsavedFileShell
      ? unsavedFileKeeper({
          shell: unsavedFileShell,
          codec: codec ?? plainCodec,
          state: () => ({ snapshot: toSnapshotInSteps(data.getState()), changes: savingOf(data)?.changes() ?? 0 }),
        })
      : undefined;
    // A page loaded again in a new web process has only the mark in its address; its state is in the file.
    const mark = stashMark(restored) ?? (page ? takeAddressMark(page) : null);
    const reloadFresh = unsavedFileShell?.reloadFresh;
    const saving: PageSaving = { restored: mark, saved: false, reload: null, ...(file ? { file } : {}), ...(file && reloadFresh ? { reloadFresh } : {}) };
    // A state brought along by a reload, or kept in the file by a program that ended while saves
    // failed, is newer than the stored one: it is loaded and saved.
    const unsaved = file || restored ? loadingUnsaved(stored, restored, file, () => whenStoreHydrated(data)) : null;
    const data: VeskStore = createVeskStore({
      persistence: unsaved?.persistence ?? stored,
      unsavedAtLoad: () => unsaved?.loadedUnsaved() ?? false,
      onStorage: (event, count) => noteStorage(event, data, page, saving, count),
      openingView: (state) => openingView?.(state) ?? null,
    });
    if (file) data.subscribe(() => file.changed());
    instance = { store: data, persistence: stored, ...(file ? { file } : {}) };
  }
  return instance;
}

/**
 * The application's one store, saved in IndexedDB, whole: closed locked lists included. Only the
 * floors that keep and carry everything (saving, sync, at rest, backup) and the few readers named
 * beside them in the lint config read it; it is reached through './raw', never the index.
 */
export const rawStore: VeskStore = {
  getState: () => app().store.getState(),
  getInitialState: () => app().store.getInitialState(),
  setState: ((...args: Parameters<VeskStore['setState']>) => app().store.setState(...args)) as VeskStore['setState'],
  subscribe: (listener) => app().store.subscribe(listener),
};

// The page's views hear of the store's changes through this feed.
const views = viewFeed(rawStore);

/** Runs a large write whose drawing waits for a turn of its own after the next frame (an import's batch). */
export function drawnAfter<T>(write: () => T): T {
  return views.drawnAfter(write);
}

/** Resolves in a task after the page has drawn every write made through `drawnAfter`. */
export function viewsDrawn(): Promise<void> {
  return views.drawn();
}

// Opening or closing a list writes the store (the lock watch touches it), so a state's view never
// goes stale while the state is current.
const viewCache = new WeakMap<VeskState, VeskState>();

/**
 * The state as every reader above the store sees it: the tasks and tags of closed locked lists
 * left out, and its snapshot taken of what is left, so that no copy or file made from it holds
 * them either. The state itself when nothing is closed.
 */
export function lockedView(state: VeskState): VeskState {
  let view = viewCache.get(state);
  if (!view) {
    const seen = collaborators().lockedView(state);
    view = seen === state ? state : { ...seen, toSnapshot: () => toSnapshot(seen) };
    viewCache.set(state, view);
  }
  return view;
}

/**
 * The application's one store as its readers see it: every state it gives, and every state its
 * listeners hear of, is the locked view. Its actions are the store's own and write the whole.
 */
export const store: VeskStore = {
  getState: () => lockedView(rawStore.getState()),
  getInitialState: () => lockedView(rawStore.getInitialState()),
  setState: rawStore.setState,
  subscribe: (listener) => rawStore.subscribe((state, prev) => listener(lockedView(state), lockedView(prev))),
};

/** Selects from the state with the tasks and tags of closed locked lists hidden. */
export function useVesk<T>(select: (state: VeskState) => T): T {
  return useStore(views, (s) => select(lockedView(s)));
}

/** Selects from the whole state, closed locked lists included. */
export function useVeskAll<T>(select: (state: VeskState) => T): T {
  return useStore(views, select);
}

export function whenHydrated(): Promise<void> {
  return whenStoreHydrated(rawStore);
}

/** Empties the store and deletes the stored snapshot, and the file of unsaved work with it. */
export async function clearLocalData(): Promise<void> {
  const { store: s, persistence, file } = app();
  s.getState().reset();
  await persistence.clear();
  await file?.forget();
}

/**
 * Saves what waits, within `ms`, then reads the stored snapshot back: the records of these tasks as
 * storage holds them (absent ones missing), or null when the save did not finish or the read failed.
 * For callers that delete elsewhere what the tasks now keep.
 */
export async function savedTasks(ids: readonly string[], ms: number): Promise<Map<string, Task> | null> {
  if (!(await saveBeforeLeaving(ms))) return null;
  try {
    const raw = await app().persistence.load();
    if (raw == null) return null;
    const { tasks } = await runStepsInTurns(snapshotSteps(raw));
    const found = new Map<string, Task>();
    for (const id of ids) {
      const task = tasks.get(id);
      if (task) found.set(id, task);
    }
    return found;
  } catch {
    return null;
  }
}

/**
 * Saves what waits and answers, within `ms`, whether every change is saved: the window may go
 * then without losing work.
 */
export async function saveBeforeLeaving(ms: number): Promise<boolean> {
  const { store: s, file } = app();
  const saving = savingOf(s);
  if (!saving) return true;
  saving.flush();
  const deadline = Date.now() + ms;
  while (saving.unsaved() && Date.now() < deadline) await new Promise((r) => setTimeout(r, 50));
  if (saving.unsaved()) return false;
  // The saves' removal of the file of unsaved work, within what is left of the wait.
  if (file) await within(file.settled(), Math.max(0, deadline - Date.now()), undefined);
  return true;
}
