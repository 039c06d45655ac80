// What this installation keeps about the news: the last list from the service, whether a fetch runs,
// and the version it was updated from. The list is replaced by every news fetch and every ping answer.
import { createStore } from 'zustand/vanilla';
import { useStore } from 'zustand';
import { readCampaigns } from './news';
import { followSettings } from '../store';
import type { Campaign } from './news';

export const CAMPAIGNS_KEY = 'quorvane.campaigns.v1';
export const APP_VERSION_KEY = 'quorvane.appVersion.v1';
export const UPDATED_FROM_KEY = 'quorvane.updatedFrom.v1';

/** The part of local storage these records use. */
export interface LocalRecords {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
  readonly length: number;
  key(index: number): string | null;
}

export interface NewsState {
  readonly campaigns: readonly Campaign[];
  readonly refreshing: boolean;
  /** The running version ("" until the start has told it). */
  readonly appVersion: string;
  readonly updatedFrom: string | null;
}

function storedCampaigns(storage: LocalRecords | null): Campaign[] {
  try {
    const text = storage?.getItem(CAMPAIGNS_KEY);
    return text ? readCampaigns(JSON.parse(text)) : [];
  } catch {
    return [];
  }
}

const pageStorage = (): LocalRecords | null => (typeof localStorage === 'undefined' ? null : localStorage);

// The kept news come once the stored settings are open, and again whenever they change.
export const newsStore = createStore<NewsState>()(() => ({ campaigns: [], refreshing: false, appVersion: '', updatedFrom: null }));
followSettings(newsStore, () => ({ campaigns: storedCampaigns(pageStorage()) }));

export function useNews<T>(select: (state: NewsState) => T): T {
  return useStore(newsStore, select);
}

/** Keeps a list the service sent as the news. */
export function keepCampaigns(raw: unknown, storage: LocalRecords | null = pageStorage()): void {
  const campaigns = readCampaigns(raw);
  try {
    storage?.setItem(CAMPAIGNS_KEY, JSON.stringify(campaigns));
  } catch {
    // A full storage keeps the list for this visit only.
  }
  newsStore.setState({ campaigns });
}

/** Fetches the news once at a time; a failure leaves the list as it was. */
export async function refreshCampaigns(fetchCampaigns: () => Promise<{ campaigns?: unknown }>): Promise<void> {
  if (newsStore.getState().refreshing) return;
  newsStore.setState({ refreshing: true });
  try {
    keepCampaigns((await fetchCampaigns()).campaigns);
  } catch {
    // News failures are silent.
  } finally {
    newsStore.setState({ refreshing: false });
  }
}

function anyOwnKey(storage: LocalRecords): boolean {
  for (let i = 0; i < storage.length; i++) if (storage.key(i)?.startsWith('quorvane.')) return true;
  return false;
}

/**
 * The version this installation was updated from (null: a fresh one, or none recorded). A change
 * of version is recorded here, so it must be worked out once per page load, before anything else
 * writes a record of ours.
 */
export function computeUpdatedFrom(storage: LocalRecords, running: string): string | null {
  const stored = storage.getItem(APP_VERSION_KEY);
  if (stored === running) return storage.getItem(UPDATED_FROM_KEY) || null;
  // Installations from before this record have other records of ours: they came from some version.
  const from = stored || (anyOwnKey(storage) ? '0' : null);
  storage.setItem(APP_VERSION_KEY, running);
  storage.setItem(UPDATED_FROM_KEY, from ?? '');
  return from;
}

/** Learns where this installation came from; run once per page load, before the start writes records of ours. */
export function startNews(running: string, storage: LocalRecords | null = pageStorage()): void {
  if (!storage) return;
  newsStore.setState({ appVersion: running, updatedFrom: computeUpdatedFrom(storage, running) });
}
