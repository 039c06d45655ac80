// The account's storage use as the service last told it, fetched once at a time.
import { createStore } from 'zustand/vanilla';
import { useStore } from 'zustand';
import type { StorageUsage } from '../sync';

export interface StorageUsageState {
  readonly usage: StorageUsage | null;
  readonly loading: boolean;
  readonly error: string | null;
  readonly fetchedAt: number | null;
}

const EMPTY: StorageUsageState = { usage: null, loading: false, error: null, fetchedAt: null };

export const storageUsageStore = createStore<StorageUsageState>()(() => EMPTY);

export function useStorageUsage<T>(select: (state: StorageUsageState) => T): T {
  return useStore(storageUsageStore, select);
}

const FRESH_MS = 60_000;
let inFlight: Promise<void> | null = null;
// A sign-out while a fetch is on must not let its answer land afterwards.
let generation = 0;

export function refreshStorageUsage(fetchUsage: () => Promise<StorageUsage>, now: () => number = Date.now): Promise<void> {
  if (inFlight) return inFlight;
  const mine = generation;
  storageUsageStore.setState({ loading: true });
  inFlight = fetchUsage()
    .then(
      (usage) => {
        if (mine === generation) storageUsageStore.setState({ usage, loading: false, error: null, fetchedAt: now() });
      },
      (error: unknown) => {
        if (mine === generation) storageUsageStore.setState({ loading: false, error: error instanceof Error ? error.message : String(error) });
      },
    )
    .finally(() => (inFlight = null));
  return inFlight;
}

/** Fetches only when the last answer is older than `maxAgeMs`. */
export function refreshStorageUsageIfStale(fetchUsage: () => Promise<StorageUsage>, maxAgeMs = FRESH_MS, now: () => number = Date.now): Promise<void> {
  const { fetchedAt } = storageUsageStore.getState();
  if (fetchedAt !== null && now() - fetchedAt < maxAgeMs) return Promise.resolve();
  return refreshStorageUsage(fetchUsage, now);
}

/** An upload's answer carries the new totals; the parts are kept from the last full answer. */
export function noteStorageUsage(reply: Partial<StorageUsage> | null | undefined): void {
  if (!reply || typeof reply.used !== 'number' || typeof reply.quota !== 'number') return;
  const last = storageUsageStore.getState().usage;
  storageUsageStore.setState({ usage: { ...(last ?? {}), used: reply.used, quota: reply.quota } });
}

export function clearStorageUsage(): void {
  generation += 1;
  inFlight = null;
  storageUsageStore.setState(EMPTY);
}
