// What the account page shows of sync: the status, the last error and a short log of runs.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { SYNC_LOG_MAX } from './engine';
import type { SyncCounts, SyncStatus } from './engine';

export interface SyncLogEntry {
  /** Stays with the entry for its life, so two runs in one millisecond stay two rows. */
  id: number;
  at: number;
  status: SyncStatus;
  error: string | null;
  sent: number;
  received: number;
}

export interface SyncState {
  status: SyncStatus;
  error: string | null;
  lastSyncedAt: number | null;
  /** Records of the last finished run that did not open; they are asked for again. */
  undecryptable: number;
  /** Records from the service left out as damaged since sync started. */
  keptAside: number;
  log: SyncLogEntry[];
}

const EMPTY: SyncState = { status: 'idle', error: null, lastSyncedAt: null, undecryptable: 0, keptAside: 0, log: [] };

export const syncStore = createStore<SyncState>()(() => EMPTY);

let nextEntryId = 1;

export function useSync<T>(select: (state: SyncState) => T): T {
  return useStore(syncStore, select);
}

/**
 * Records one status report; every finished run (anything but "syncing") gets a log entry. The
 * engine is the only reporter; this store is the one place its reports are kept.
 */
export function reportStatus(status: SyncStatus, error: string | undefined, counts: SyncCounts | undefined, lastSyncedAt: number | null, at: number): void {
  syncStore.setState((s) => ({
    status,
    error: error ?? null,
    lastSyncedAt,
    undecryptable: counts?.undecryptable ?? s.undecryptable,
    keptAside: counts?.keptAside ?? s.keptAside,
    log: status === 'syncing' ? s.log : [{ id: nextEntryId++, at, status, error: error ?? null, sent: counts?.sent ?? 0, received: counts?.received ?? 0 }, ...s.log].slice(0, SYNC_LOG_MAX),
  }));
}

export function resetSyncStore(): void {
  syncStore.setState(EMPTY);
}
