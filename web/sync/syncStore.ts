// What the account page shows of sync: the status, the last error and a short log of runs.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { SYNC_LOG_MAX } from './engine';
import type { SyncCounts, SyncStatus } from './engine';

export interface SyncLogEntry {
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
  log: SyncLogEntry[];
}

export const syncStore = createStore<SyncState>()(() => ({ status: 'idle', error: null, lastSyncedAt: null, log: [] }));

export function useSync<T>(select: (state: SyncState) => T): T {
  return useStore(syncStore, select);
}

/** Records one status report; every finished run (anything but "syncing") gets a log entry. */
export function reportStatus(
  status: SyncStatus,
  error: string | undefined,
  counts: SyncCounts | undefined,
  lastSyncedAt: number | null,
  at: number,
): void {
  syncStore.setState((s) => ({
    status,
    error: error ?? null,
    lastSyncedAt,
    log:
      status === 'syncing'
        ? s.log
        : [
            { at, status, error: error ?? null, sent: counts?.sent ?? 0, received: counts?.received ?? 0 },
            ...s.log,
          ].slice(0, SYNC_LOG_MAX),
  }));
}

export function resetSyncStore(): void {
  syncStore.setState({ status: 'idle', error: null, lastSyncedAt: null, log: [] });
}
