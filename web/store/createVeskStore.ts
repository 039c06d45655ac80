import { createStore, type StoreApi } from 'zustand/vanilla';
import type { ChangeKind, Entity } from '../model';
import { CHANGE_KINDS, firstDrawInSteps } from '../model';
import { settledWithin } from '../framework';
import { binActions, sweepBinTx } from './binActions';
import { completionActions } from './completionActions';
import { sectionActions } from './sectionActions';
import { subtaskActions } from './subtaskActions';
import { listActions } from './listActions';
import { attachmentActions } from './attachmentActions';
import { calendarMirrorActions } from './calendarMirrorActions';
import { commentActions } from './commentActions';
import { countdownActions } from './countdownActions';
import { focusActions } from './focusActions';
import { habitActions } from './habitActions';
import { restoreActions } from './restoreActions';
import { goalActions } from './goalActions';
import { shareActions } from './shareActions';
import { taskCopyActions } from './taskCopyActions';
import { emptyData, run, type Ctx } from './context';
import { settingsActions } from './settingsActions';
import { firstScreenData, firstScreenPart, type OpeningView } from './firstScreen';
import { snapshotSteps, snapshotToData, toSnapshot, type SnapshotData } from './snapshot';
import { saveWaits, withSaveTime, type SaveTime } from './saveTiming';
import { nextFrame, nextTask, runStepsInTurns } from './steps';
import { keepingShownRecords, withEditsWhileLoading } from './whileLoading';
import { syncActions } from './syncActions';
import { dedupeTagsTx, tagActions } from './tagActions';
import { taskActions } from './taskActions';
import { undoActions } from './undoActions';
import type { Persistence, Snapshot, VeskData } from './types';

/** What the store tells its owner about keeping the data. */
export type StorageEvent =
  /** A save failed (told for every one); the state is kept and saving is retried. */
  | 'saveFailing'
  /**
   * A save has not settled within a second, or within a few times what the store's saves lately
   * took when that is less: it may never (a storage helper that died does not always answer).
   * Told once per save; the save goes on.
   */
  | 'saveSlow'
  /** A save worked. */
  | 'saved'
  /** Stored data could not be loaded; it was kept aside and new work is saved. */
  | 'keptAside'
  /** Stored data could not be loaded nor kept aside; nothing is saved over it. */
  | 'saveOff'
  /** Some stored records could not be read (told with their count); the data as found was kept aside. */
  | 'recordsKeptAside'
  /** Some stored records could not be read, and the data as found could not be kept aside: nothing is saved over it. */
  | 'recordsNotKept';

export interface VeskStoreOptions {
  now?: () => number;
  persistence?: Persistence;
  saveDelayMs?: number;
  /**
   * A save comes at the latest this long after the first change it carries (default 2,000 ms);
   * sooner where the store's saves have lately been quick.
   */
  saveMaxWaitMs?: number;
  onStorage?: (event: StorageEvent, count?: number) => void;
  /**
   * What loading gives is newer than what is stored: it is saved as soon as it is in. Asked once
   * loading is over when a function.
   */
  unsavedAtLoad?: boolean | (() => boolean);
  /** The view the next start opens and its tasks, for the first screen saved beside the data. */
  openingView?: (data: VeskState) => OpeningView | null;
}

/** The longest wait before a failed save is tried again. */
const RETRY_MAX_MS = 30_000;

function buildActions(ctx: Ctx, reset: () => void, loadSnapshot: (raw: unknown) => void) {
  return {
    ...syncActions(ctx),
    ...settingsActions(ctx),
    ...tagActions(ctx),
    ...taskActions(ctx),
    ...completionActions(ctx),
    ...sectionActions(ctx),
    ...subtaskActions(ctx),
    ...listActions(ctx),
    ...taskCopyActions(ctx),
    ...habitActions(ctx),
    ...countdownActions(ctx),
    ...focusActions(ctx),
    ...commentActions(ctx),
    ...attachmentActions(ctx),
    ...calendarMirrorActions(ctx),
    ...restoreActions(ctx),
    ...goalActions(ctx),
    ...shareActions(ctx),
    ...binActions(ctx),
    ...undoActions(ctx),
    toSnapshot: (): Snapshot => toSnapshot(ctx.get()),
    loadSnapshot,
    reset,
  };
}

export type VeskActions = ReturnType<typeof buildActions>;
export type VeskState = VeskData & VeskActions;
export type VeskStore = StoreApi<VeskState>;

/** Fields whose change makes a save due; the rest ride along with the next one. */
const SAVED_FIELDS: readonly (keyof VeskData)[] = [...CHANGE_KINDS, 'dirty', 'shadow', 'fileOps', 'cursor', 'shareCursors'];

function savedFieldsChanged(next: VeskData, prev: VeskData): boolean {
  for (const field of SAVED_FIELDS) if (next[field] !== prev[field]) return true;
  return false;
}

function warn(text: string, error?: unknown): void {
  console.error(`Quorvane: ${text}`, ...(error === undefined ? [] : [error]));
}

export function createVeskStore(options: VeskStoreOptions = {}): VeskStore {
  const now = options.now ?? Date.now;
  const persistence = options.persistence;
  const saveDelayMs = options.saveDelayMs ?? 250;
  const takenCopies = new Map<string, Entity>();
  // Actions that needed data still loading, in the order they were asked for.
  const waiting: (() => void)[] = [];

  const store = createStore<VeskState>()((set, get) => {
    const ctx: Ctx = {
      get,
      set: (partial) => set(partial as Partial<VeskState>),
      clock: () => now() + get().clockOffset,
      takenCopies,
      whenLoaded: (work) => (get().hydrated ? work() : void waiting.push(work)),
    };
    const reset = () => {
      takenCopies.clear();
      set(emptyData(true) as Partial<VeskState>);
    };
    const loadSnapshot = (raw: unknown) => {
      const data = snapshotToData(raw);
      takenCopies.clear();
      set({ ...data, hydrated: true } as Partial<VeskState>);
      run(ctx, (tx) => dedupeTagsTx(tx));
    };
    return { ...emptyData(!persistence), ...buildActions(ctx, reset, loadSnapshot) };
  });

  store.subscribe((next) => {
    if (!next.hydrated || waiting.length === 0) return;
    queueMicrotask(() => {
      for (let work = waiting.shift(); work; work = waiting.shift()) work();
    });
  });

  if (persistence) {
    const timing = { delayMs: saveDelayMs, maxWaitMs: options.saveMaxWaitMs ?? 2000 };
    const tell = options.onStorage ?? (() => undefined);
    const saving = startSaving(store, persistence, timing, tell, options.openingView);
    savingControls.set(store, saving);
    startLoading(store, persistence, now, tell, (canSave, edited, loadMs) => {
      const unsavedAtLoad = typeof options.unsavedAtLoad === 'function' ? options.unsavedAtLoad() : options.unsavedAtLoad === true;
      saving.arm(canSave, edited || unsavedAtLoad, loadMs);
    });
  }
  return store;
}

/** The data fields of an empty store. */
function noData(): SnapshotData {
  const { clockOffset: _o, currentUserId: _u, shareRoles: _r, adoptingSettings: _a, hydrated: _h, firstScreen: _f, ...data } = emptyData(false);
  return data;
}

/** A first screen taking longer than this is not waited for. */
const FIRST_SCREEN_WAIT_MS = 500;

/** The value, or null when it takes longer than `ms`. */
function withinMs<T>(work: Promise<T>, ms: number): Promise<T | null> {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => resolve(null), ms);
    work.then(
      (value) => (clearTimeout(timer), resolve(value)),
      (error: unknown) => (clearTimeout(timer), reject(error)),
    );
  });
}

/** Marks the steps of loading on the page's performance timeline, for the start-up benchmarks. */
function mark(step: string): void {
  if (typeof performance !== 'undefined' && typeof performance.mark === 'function') performance.mark(`quorvane:${step}`);
}

function sameMaps(a: VeskData, b: VeskData): boolean {
  return CHANGE_KINDS.every((kind) => a[kind] === b[kind]);
}

/** What the owner of a store may ask of its saving. */
export interface SavingControl {
  /** Whether a change has not been saved yet. */
  unsaved(): boolean;
  /** Saves a change that waits for its timer now. */
  flush(): void;
  /** Changes counted so far. */
  changes(): number;
  /** How many of the counted changes the saves that worked have carried. */
  savedChanges(): number;
}

const savingControls = new WeakMap<VeskStore, SavingControl>();

/** The saving of a store made with a persistence. */
export function savingOf(store: VeskStore): SavingControl | null {
  return savingControls.get(store) ?? null;
}

/**
 * Saves the store a short while after each change of saved fields, from the moment it is armed;
 * a failed save is told and tried again with the state as it is then.
 */
function startSaving(
  store: VeskStore,
  persistence: Persistence,
  timing: { delayMs: number; maxWaitMs: number },
  tell: (event: StorageEvent) => void,
  openingView: ((data: VeskState) => OpeningView | null) | undefined,
): SavingControl & { arm: (canSave: boolean, edited: boolean, loadMs: number) => void } {
  let armed = false;
  // Changes counted, and how many of them the last save that worked carried.
  let changes = 0;
  let savedChanges = 0;
  let timer: ReturnType<typeof setTimeout> | null = null;
  // When the oldest change not yet handed to a save was made: steady edits never postpone a
  // save past the bound.
  let firstUnsaved: number | null = null;
  let attempt = 0;
  // The newest save that worked: an older save's news, good or bad, says nothing after it.
  let worked = 0;
  let failures = 0;
  // How long the latest saves that worked took, from the call to the commit.
  let saveTimes: SaveTime[] = [];
  // How long reading the stored data took: until a save has worked, the measure of this store.
  let load: SaveTime = { ms: 0, tasks: 0 };
  const waits = (state: VeskState) => saveWaits(saveTimes, timing.maxWaitMs, load, state.tasks.size);
  // A save counts as failed once it has waited on the database too long, where the persistence
  // tells those waits apart: taking a large store in and sealing it on a busy machine outlasts
  // any bound fit for a database that stopped answering, and a healthy page was taken for lost.
  const storageClock = (): number => persistence.storageWaitMs?.() ?? Date.now();

  const saveNow = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    firstUnsaved = null;
    const mine = ++attempt;
    const carries = changes;
    const state = store.getState();
    const started = Date.now();
    const { slowMs, stallMs } = waits(state);
    const saving = settledWithin(persistence.saveState ? persistence.saveState(state) : persistence.save(state.toSnapshot()), stallMs, 'the save', storageClock);
    const slow = setTimeout(() => mine > worked && tell('saveSlow'), slowMs);
    void saving.catch(() => undefined).finally(() => clearTimeout(slow));
    saving.then(
      () => {
        savedChanges = Math.max(savedChanges, carries);
        saveTimes = withSaveTime(saveTimes, { ms: Date.now() - started, tasks: state.tasks.size });
        worked = Math.max(worked, mine);
        if (mine !== attempt) return;
        // The first screen follows the data it was taken from, never runs ahead of it.
        if (persistence.saveFirstScreen) {
          void persistence.saveFirstScreen(firstScreenPart(state, openingView?.(state) ?? null)).catch(() => undefined);
        }
        failures = 0;
        tell('saved');
      },
      (error: unknown) => {
        console.error('persist failed', error);
        if (mine < worked) return;
        failures += 1;
        // Told every time, also when a newer save is under way: under steady changes every save
        // is followed by another before it fails, and the owner's way back (the file of unsaved
        // work, a reload) must not wait for the changes to stop.
        tell('saveFailing');
        // The state is still all here: try again (the persistence opens a new connection),
        // unless a newer save or change already has.
        if (mine === attempt && timer === null) timer = setTimeout(saveNow, Math.min(RETRY_MAX_MS, 500 * 2 ** failures));
      },
    );
  };
  const flush = () => {
    if (timer === null) return;
    saveNow();
  };

  store.subscribe((next, prev) => {
    if (!armed || !savedFieldsChanged(next, prev)) return;
    changes += 1;
    const at = Date.now();
    firstUnsaved ??= at;
    if (timer !== null) clearTimeout(timer);
    timer = setTimeout(saveNow, Math.max(0, Math.min(timing.delayMs, firstUnsaved + waits(next).maxWaitMs - at)));
  });

  // Edits of the last quarter second would otherwise be lost when the page goes away.
  if (typeof window !== 'undefined' && typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') flush();
    });
    window.addEventListener('pagehide', flush);
  }

  return {
    arm(canSave, edited, loadTookMs) {
      armed = canSave;
      load = { ms: loadTookMs, tasks: store.getState().tasks.size };
      // Edits made while loading are saved like any others.
      if (canSave && edited) {
        changes += 1;
        if (timer === null) timer = setTimeout(saveNow, timing.delayMs);
      }
    },
    unsaved: () => savedChanges < changes,
    flush,
    changes: () => changes,
    savedChanges: () => savedChanges,
  };
}

/**
 * Loads the stored data into the store (a first screen first where there is one) and hands over
 * whether saving may begin and whether anything was edited meanwhile.
 */
function startLoading(
  store: VeskStore,
  persistence: Persistence,
  now: () => number,
  tell: (event: StorageEvent, count?: number) => void,
  loaded: (canSave: boolean, edited: boolean, loadMs: number) => void,
): void {
  const finish = (canSave: boolean, edited: boolean, loadMs: number) => {
    if (!store.getState().hydrated) store.setState({ hydrated: true });
    loaded(canSave, edited, loadMs);
    // People who never sign in never reach an idle sync, so the bin is also emptied here.
    run({ get: store.getState, set: (p) => store.setState(p as Partial<VeskState>), clock: () => now() + store.getState().clockOffset, takenCopies: new Map() }, (tx) => sweepBinTx(tx, tx.stamp));
  };

  /**
   * Puts the loaded data in place with what was edited since loading started (from `base`) laid
   * over it; gives whether anything was edited.
   */
  const settle = (loaded: SnapshotData, base: VeskData): boolean => {
    const { data, edited } = withEditsWhileLoading(loaded, base, store.getState());
    store.setState({ ...data, hydrated: true, firstScreen: null } as Partial<VeskState>);
    run({ get: store.getState, set: (p) => store.setState(p as Partial<VeskState>), clock: () => now() + store.getState().clockOffset, takenCopies: new Map() }, (tx) => dedupeTagsTx(tx));
    return edited;
  };

  void (async () => {
    mark('load-start');
    const start = store.getState();
    let base: VeskData = start;
    // The small first screen goes first and is drawn before the data is opened (opening a sealed
    // snapshot holds the page's thread for a while); the data is then turned into state in short
    // turns, so the page keeps drawing and answering.
    try {
      const part = await withinMs(persistence.loadFirstScreen?.() ?? Promise.resolve(null), FIRST_SCREEN_WAIT_MS);
      // Shown only when nothing was edited before it came.
      if (part != null && sameMaps(store.getState(), start)) {
        const { data, screen } = firstScreenData(part);
        const maps: Partial<VeskData> = {};
        for (const kind of CHANGE_KINDS) (maps as Record<string, unknown>)[kind] = data[kind];
        store.setState({ ...maps, firstScreen: screen } as Partial<VeskState>);
        base = store.getState();
        mark('first-screen');
        await nextFrame();
      }
    } catch {
      // Without a first screen the data shows when it is loaded.
    }
    const loadStarted = Date.now();
    const dropped = { count: 0 };
    const loading = persistence.load().then(
      async (raw) => {
        mark('read');
        if (raw == null) return noData();
        const data = keepingShownRecords(await runStepsInTurns(snapshotSteps(raw, dropped)), base);
        mark('checked');
        await prepareViews(data);
        return data;
      },
      (error: unknown) => {
        warn('the stored data could not be read', error);
        return null;
      },
    );

    let loadFailed = false;
    let edited = false;
    try {
      const loaded = await loading;
      if (loaded === null) loadFailed = true;
      else edited = settle(loaded, base);
    } catch (error) {
      loadFailed = true;
      warn('the stored data could not be loaded', error);
    }
    mark('loaded');
    const loadMs = Date.now() - loadStarted;
    if (!loadFailed && dropped.count === 0) return finish(true, edited, loadMs);
    if (!loadFailed) {
      // The next save would leave out the records that could not be read: the data as found is
      // kept aside first, and the rest is then saved without them.
      const kept = await keptAside(persistence);
      tell(kept ? 'recordsKeptAside' : 'recordsNotKept', dropped.count);
      return finish(kept, true, loadMs);
    }
    // Never overwrite data we could not read until a copy of it is safe.
    const kept = await keptAside(persistence);
    if (!kept) warn('saving is off for this session so that the unreadable data is not overwritten');
    if (persistence.rescue) tell(kept ? 'keptAside' : 'saveOff');
    // What was edited meanwhile stays; a first screen shown meanwhile goes with the data.
    finish(kept, settle(noData(), base), loadMs);
  })();
}

/** Keeps the stored value aside where the persistence can; true once it is safe to write over it. */
async function keptAside(persistence: Persistence): Promise<boolean> {
  if (!persistence.rescue) return true;
  try {
    return await persistence.rescue();
  } catch {
    return false;
  }
}

/**
 * Works out in short turns what drawing the data first asks of every task, so that the render
 * that shows it finds it made. Edits made meanwhile are laid over later: the task index and the
 * counts are patched with them, the rest is worked out again for the edited map.
 */
async function prepareViews(data: SnapshotData): Promise<void> {
  try {
    await runStepsInTurns(firstDrawInSteps({ tasks: data.tasks, lists: data.lists, settings: data.settings }, Date.now()));
  } catch (error) {
    // The render works the same out itself.
    warn('the views could not be prepared', error);
  }
  mark('prepared');
  // The data goes in on a turn of its own, not at the end of the last turn of preparing.
  await nextTask();
}

/** Resolves once the store has loaded its snapshot (at once when it has). */
export function whenStoreHydrated(store: VeskStore): Promise<void> {
  if (store.getState().hydrated) return Promise.resolve();
  return new Promise((resolve) => {
    const stop = store.subscribe((s) => {
      if (!s.hydrated) return;
      stop();
      resolve();
    });
  });
}

export type { ChangeKind };
