// The page's own share state, on the page's service client, store, keys and sync engine.
import { useStore } from 'zustand';
import { store } from '../store';
import { api, authStore, currentDataKey, keyStore, rememberShareKeys, syncEngine, syncNow } from '../sync';
import type { SyncWiring } from '../sync';
import { createSharing } from './sharing';
import type { ShareKeys } from './keys';
import type { KeyStorage } from './localKeys';
import type { Share, SharesState } from './types';

/** The page's local storage, looked up at each use: importing this module needs no page. */
const pageStorage: KeyStorage = {
  getItem: (key) => localStorage.getItem(key),
  setItem: (key, value) => localStorage.setItem(key, value),
  removeItem: (key) => localStorage.removeItem(key),
};

const sharing = createSharing({
  api,
  store,
  storage: pageStorage,
  dataKey: currentDataKey,
  accountShareKeys: () => keyStore.getState().shareKeys,
  rememberShareKeys: (keys: ShareKeys) => rememberShareKeys({ ...keys }),
  userId: () => authStore.getState().user?.id ?? null,
  syncNow,
  flush: () => syncEngine()?.flush() ?? Promise.resolve(),
});

export const {
  sharesStore,
  initShares,
  refreshShares,
  getShareScopes,
  dropShareKeys,
  clearShares,
  getSharePrivateKey,
  trustNewKey,
  handOverPendingKeys,
  shareList,
  unshareList,
  invite,
  setMemberRole,
  removeMember,
  leaveShare,
  acceptInvitation,
  declineInvitation,
  shareFor,
  memberOf,
} = sharing;

export function useShares<T>(select: (state: SharesState) => T): T {
  return useStore(sharesStore, select);
}

export function useShareFor(id: string | null | undefined): Share | null {
  return useShares((s) => (id ? (s.shares.find((x) => x.id === id) ?? null) : null));
}

/** What the sync engine needs of sharing: the scopes, and the moments keys come, go or change. */
export function shareSyncWiring(): Pick<SyncWiring, 'getShares' | 'initShares' | 'dropShareKeys' | 'refreshShares' | 'refreshShareKeys' | 'clearShares'> {
  return {
    getShares: getShareScopes,
    initShares: () => void initShares(),
    dropShareKeys,
    refreshShares: () => void refreshShares(),
    refreshShareKeys: () => refreshShares(),
    clearShares,
  };
}
