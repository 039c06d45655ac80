import { createStore, type StoreApi } from 'zustand/vanilla';
import type { ChangeKind, Entity } from '../model';
import { CHANGE_KINDS } from '../model';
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
import { snapshotToData, toSnapshot } from './snapshot';
import { syncActions } from './syncActions';
import { dedupeTagsTx, tagActions } from './tagActions';
import { taskActions } from './taskActions';
import type { Persistence, Snapshot, VeskData } from './types';

export interface VeskStoreOptions {
  now?: () => number;
  persistence?: Persistence;
  saveDelayMs?: number;
}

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

  const store = createStore<VeskState>()((set, get) => {
    const ctx: Ctx = {
      get,
      set: (partial) => set(partial as Partial<VeskState>),
      clock: () => now() + get().clockOffset,
      takenCopies,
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

  if (persistence) startPersistence(store, persistence, saveDelayMs, now);
  return store;
}

function startPersistence(store: VeskStore, persistence: Persistence, saveDelayMs: number, now: () => number): void {
  let armed = false;
  let timer: ReturnType<typeof setTimeout> | null = null;

  const saveNow = () => {
    timer = null;
    const state = store.getState();
    (persistence.saveState ? persistence.saveState(state) : persistence.save(state.toSnapshot())).catch((error: unknown) => console.error('persist failed', error));
  };
  const flush = () => {
    if (timer === null) return;
    clearTimeout(timer);
    saveNow();
  };

  store.subscribe((next, prev) => {
    if (!armed || !savedFieldsChanged(next, prev)) return;
    if (timer !== null) clearTimeout(timer);
    timer = setTimeout(saveNow, saveDelayMs);
  });

  // Edits of the last quarter second would otherwise be lost when the page goes away.
  if (typeof window !== 'undefined' && typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') flush();
    });
    window.addEventListener('pagehide', flush);
  }

  const finish = (canSave: boolean) => {
    if (!store.getState().hydrated) store.setState({ hydrated: true });
    armed = canSave;
    // People who never sign in never reach an idle sync, so the bin is also emptied here.
    run(
      { get: store.getState, set: (p) => store.setState(p as Partial<VeskState>), clock: () => now() + store.getState().clockOffset, takenCopies: new Map() },
      (tx) => sweepBinTx(tx, tx.stamp),
    );
  };

  void (async () => {
    let raw: unknown = null;
    let loadFailed = false;
    try {
      raw = await persistence.load();
    } catch (error) {
      loadFailed = true;
      warn('the stored data could not be read', error);
    }
    if (!loadFailed && raw != null) {
      try {
        store.getState().loadSnapshot(raw);
      } catch (error) {
        loadFailed = true;
        warn('the stored data could not be loaded', error);
      }
    }
    if (!loadFailed) return finish(true);
    // Never overwrite data we could not read until a copy of it is safe.
    let kept = !persistence.rescue;
    if (persistence.rescue) {
      try {
        kept = await persistence.rescue();
      } catch {
        kept = false;
      }
    }
    if (!kept) warn('saving is off for this session so that the unreadable data is not overwritten');
    finish(kept);
  })();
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
