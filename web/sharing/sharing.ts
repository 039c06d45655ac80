// The share state of one signed-in page: the private share key, the list keys, one cipher per
// share, and the operations against the service. Built by `createSharing` so that tests can run
// two accounts side by side; the page's own instance lives in app.ts.
import { createStore } from 'zustand/vanilla';
import type { StoreApi } from 'zustand/vanilla';
import { t } from '../i18n';
import { activityIdFor, isValidId, newId } from '../model';
import type { List } from '../model';
import type { VeskStore } from '../store';
import { ApiError, createShareCipher } from '../sync';
import type { EntityCipher, ShareScope, WrappedKey } from '../sync';
import { createShareKeys, generateListKey, isPublicShareKey, shareKeyFingerprint, unwrapListKey, unwrapSharePrivateKey, validateShareKeys, wrapListKey } from './keys';
import type { ShareKeys } from './keys';
import { SHARE_KEYS_KEY, loadListKeys, loadOwedRotations, loadPins, saveListKeys, saveOwedRotations, savePins } from './localKeys';
import type { KeyStorage, ListKeys } from './localKeys';
import type { KeyWarning, MemberRole, Share, ShareMember, SharesState } from './types';
import { validateShare } from './validate';

/** The service calls sharing makes; the page's `ApiClient` has them all. */
export interface SharingApi {
  putShareKeys(keys: unknown): Promise<{ shareKeys?: unknown }>;
  listShares(): Promise<{ shares: unknown[] }>;
  createShare(body: unknown): Promise<unknown>;
  inviteToShare(id: string, body: unknown): Promise<unknown>;
  provideShareKey(id: string, member: string, body: unknown): Promise<unknown>;
  setShareMemberRole(id: string, member: string, role: string): Promise<unknown>;
  removeShareMember(id: string, body: unknown): Promise<unknown>;
  rotateShareKey(id: string, body: unknown): Promise<unknown>;
  acceptShare(id: string): Promise<unknown>;
  declineShare(id: string): Promise<unknown>;
  deleteShare(id: string): Promise<unknown>;
}

export interface SharingDeps {
  api: SharingApi;
  store: VeskStore;
  storage: KeyStorage;
  dataKey(): Uint8Array | null;
  /** The account's share keys as the key store holds them, if any. */
  accountShareKeys(): unknown;
  rememberShareKeys(keys: ShareKeys): void;
  userId(): string | null;
  syncNow(): Promise<void>;
  /** Resolves once the engine has sent what is waiting to go. */
  flush(): Promise<void>;
  /** How long after a failed rotation it is tried again (default a minute). */
  rotationRetryMs?: number;
}

const ROTATION_RETRY_MS = 60_000;

export interface MemberInfo {
  name: string | null;
  email: string | null;
  avatarUrl: string | null;
}

export const EMPTY_SHARES: SharesState = Object.freeze({ shares: [], keyed: [], loaded: false, busy: false, error: null, warnings: [] });

function messageOf(error: unknown): string {
  if (error instanceof ApiError) return error.message || t('common.requestFailed', { status: error.status });
  return error instanceof Error && error.message ? error.message : t('common.somethingWentWrong');
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function sameSet(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((id) => b.includes(id));
}

/** Runs share work one at a time; a call while one runs gets the one after it, which sees its changes. */
function serial(run: () => Promise<void>): () => Promise<void> {
  let current: Promise<void> | null = null;
  let queued: Promise<void> | null = null;
  const start = (): Promise<void> => {
    current = run().finally(() => {
      current = null;
    });
    return current;
  };
  return () => {
    if (!current) return start();
    queued ??= current
      .catch(() => undefined)
      .then(() => {
        queued = null;
        return start();
      });
    return queued;
  };
}

export type Sharing = ReturnType<typeof createSharing>;

export function createSharing(deps: SharingDeps) {
  const { api, store } = deps;
  const sharesStore: StoreApi<SharesState> = createStore<SharesState>()(() => EMPTY_SHARES);
  let privateKey: string | null = null;
  let publicKey: string | null = null;
  let listKeys: ListKeys | null = null;
  let pins: Map<string, string> | null = null;
  const ciphers = new Map<string, EntityCipher>();
  let initRun: Promise<void> | null = null;
  /** Counts sign-outs: an answer that arrives after one belongs to the session that ended. */
  let generation = 0;

  let owed: Map<string, number> | null = null;
  let rotationRetry: ReturnType<typeof setTimeout> | null = null;

  const heldKeys = (): ListKeys => (listKeys ??= loadListKeys(deps.storage));
  /** Rotations owed after removals; kept on the device so that a restart still owes them. */
  const owedRotations = (): Map<string, number> => (owed ??= loadOwedRotations(deps.storage));
  const setOwed = (shareId: string, version: number | null): void => {
    if (version === null) owedRotations().delete(shareId);
    else owedRotations().set(shareId, version);
    saveOwedRotations(deps.storage, owedRotations());
  };
  const heldPins = (): Map<string, string> => (pins ??= loadPins(deps.storage));
  const pinAllows = (userId: string, key: string): boolean => {
    const pinned = heldPins().get(userId);
    return pinned === undefined || pinned === key;
  };
  const pin = (userId: string, key: string): void => {
    if (heldPins().get(userId) === key) return;
    heldPins().set(userId, key);
    savePins(deps.storage, heldPins());
  };

  function hold(shareId: string, version: number, key: Uint8Array): void {
    const keys = heldKeys();
    const versions = keys.get(shareId) ?? new Map<number, Uint8Array>();
    versions.set(version, key);
    keys.set(shareId, versions);
  }

  function rebuildCiphers(shares: readonly Share[]): string[] {
    ciphers.clear();
    const keyed: string[] = [];
    for (const share of shares) {
      const versions = heldKeys().get(share.id);
      if (!versions || versions.size === 0) continue;
      ciphers.set(share.id, createShareCipher(versions));
      keyed.push(share.id);
    }
    return keyed;
  }

  function shareFor(id: string | null | undefined): Share | null {
    return (id && sharesStore.getState().shares.find((s) => s.id === id)) || null;
  }

  function memberOf(shareId: string, userId: string): MemberInfo | null {
    const share = shareFor(shareId);
    if (!share) return null;
    if (share.ownerId === userId) return { name: share.ownerName, email: share.ownerEmail, avatarUrl: share.ownerAvatarUrl };
    const m = share.members.find((x) => x.userId === userId);
    return m ? { name: m.name, email: m.email, avatarUrl: m.avatarUrl } : null;
  }

  async function handTo(shareId: string, userId: string, version: number, memberKey: string): Promise<void> {
    const key = heldKeys().get(shareId)?.get(version);
    if (!key) return;
    await api.provideShareKey(shareId, userId, { version, wrappedKey: wrapListKey(key, memberKey) });
    pin(userId, memberKey);
  }

  /** Every version held, oldest first: a member who joins after a rotation reads the records sealed before it too. */
  async function handAllTo(shareId: string, userId: string, memberKey: string): Promise<void> {
    const versions = [...(heldKeys().get(shareId)?.keys() ?? [])].sort((a, b) => a - b);
    for (const version of versions) await handTo(shareId, userId, version, memberKey);
  }

  /** The owner seals the list key to each member waiting for it, unless their key changed since it was pinned. */
  async function handOverPendingKeys(shares: readonly Share[]): Promise<void> {
    const warnings: KeyWarning[] = [];
    for (const share of shares) {
      if (share.role !== 'owner') continue;
      for (const pending of share.pendingKeys) {
        if (!heldKeys().get(share.id)?.has(pending.version)) continue;
        if (!pinAllows(pending.userId, pending.publicKey)) {
          // One warning per member, however many versions they wait for.
          if (warnings.some((w) => w.shareId === share.id && w.userId === pending.userId)) continue;
          const m = share.members.find((x) => x.userId === pending.userId);
          warnings.push({
            shareId: share.id,
            userId: pending.userId,
            email: m?.email ?? null,
            name: m?.name ?? null,
            publicKey: pending.publicKey,
            fingerprint: shareKeyFingerprint(pending.publicKey),
          });
          continue;
        }
        try {
          await handTo(share.id, pending.userId, pending.version, pending.publicKey);
        } catch (error) {
          console.warn('could not hand over list key', share.id, pending.userId, messageOf(error));
        }
      }
    }
    sharesStore.setState({ warnings });
  }

  function logJoins(shares: readonly Share[], keyed: readonly string[]): void {
    for (const share of shares) {
      if (share.status !== 'active' || !keyed.includes(share.id)) continue;
      for (const m of share.members) {
        if (!m.userId || m.userId === share.ownerId || m.acceptedAt === null || m.status === 'invited') continue;
        store.getState().logShareEvent(share.id, 'member.joined', {
          id: activityIdFor(share.id, 'member.joined', m.userId, String(m.acceptedAt)),
          title: m.name || m.email,
          detail: m.userId,
          at: m.acceptedAt,
        });
      }
    }
  }

  async function refreshOnce(): Promise<void> {
    const heldBefore = new Set(heldKeys().keys());
    const session = generation;
    try {
      const reply: unknown = await api.listShares();
      if (session !== generation) return;
      const raw = isObject(reply) && Array.isArray(reply.shares) ? reply.shares : null;
      if (!raw) throw new Error(t('shares.couldNotReadTheSharedLists'));
      const shares: Share[] = [];
      const listed = new Set<string>();
      for (const entry of raw) {
        if (isObject(entry) && isValidId(entry.id)) listed.add(entry.id);
        const share = validateShare(entry);
        if (share) shares.push(share);
        else console.warn('shares: a share from the service is not valid and is set aside', isObject(entry) ? String(entry.id) : '');
      }
      for (const share of shares) {
        if (!privateKey) break;
        for (const wrapped of share.wrappedKeys) {
          if (heldKeys().get(share.id)?.has(wrapped.version)) continue;
          try {
            hold(share.id, wrapped.version, unwrapListKey(wrapped.blob, privateKey));
          } catch {
            console.warn('could not unseal list key', share.id, wrapped.version);
          }
        }
      }
      if (await settleRotations(shares)) {
        if (session === generation) await refreshOnce();
        return;
      }
      // Only keys held before the question went out: a share made meanwhile is not in its answer.
      const gone = [...heldBefore].filter((id) => !listed.has(id));
      for (const id of gone) heldKeys().delete(id);
      saveListKeys(deps.storage, heldKeys());
      // The service no longer counts this account in a share it held keys for: its copy goes too.
      for (const id of gone) store.getState().removeShareLocally(id);
      const keyedBefore = sharesStore.getState().keyed;
      const keyed = rebuildCiphers(shares);
      store.getState().setShareRoles(new Map(shares.map((s) => [s.id, s.role])));
      sharesStore.setState({ shares, keyed, loaded: true, error: null });
      await handOverPendingKeys(shares);
      logJoins(shares, keyed);
      if (!sameSet(keyed, keyedBefore)) void deps.syncNow().catch(() => undefined);
    } catch (error) {
      sharesStore.setState({ error: messageOf(error), loaded: true });
    }
  }

  const refreshShares = serial(refreshOnce);

  /**
   * Tries each rotation still owed on a share this account owns; answers whether one was made (the
   * shares are then asked for again). One that fails stays owed and is tried again a little later.
   */
  async function settleRotations(shares: readonly Share[]): Promise<boolean> {
    let rotated = false;
    let failed = false;
    for (const [shareId, version] of [...owedRotations()]) {
      const share = shares.find((x) => x.id === shareId);
      if (!share || share.role !== 'owner' || share.keyVersion > version) {
        setOwed(shareId, null);
        continue;
      }
      try {
        await rotate(share);
        rotated = true;
      } catch (error) {
        failed = true;
        console.warn('could not rotate list key', shareId, messageOf(error));
      }
    }
    if (failed && rotationRetry === null) {
      rotationRetry = setTimeout(() => {
        rotationRetry = null;
        void refreshShares();
      }, deps.rotationRetryMs ?? ROTATION_RETRY_MS);
    }
    return rotated;
  }

  async function initOnce(): Promise<void> {
    const dataKey = deps.dataKey();
    if (!dataKey) return;
    const session = generation;
    try {
      const stored = deps.accountShareKeys();
      let record = stored === null || stored === undefined ? null : validateShareKeys(stored);
      if (stored !== null && stored !== undefined && !record) throw new Error(t('shares.shareKeysCannotBeRead'));
      if (!record) {
        const made = createShareKeys(dataKey).record;
        const reply = await api.putShareKeys(made);
        if (session !== generation) return;
        // The account's keys may have been made by another computer meanwhile: those are the ones kept.
        const kept = isObject(reply) && reply.shareKeys !== undefined ? validateShareKeys(reply.shareKeys) : made;
        if (!kept) throw new Error(t('shares.shareKeysCannotBeRead'));
        record = kept;
        deps.rememberShareKeys(record);
      }
      privateKey = unwrapSharePrivateKey(record, dataKey);
      publicKey = record.publicKey;
    } catch (error) {
      if (session === generation) sharesStore.setState({ error: messageOf(error) });
      return;
    }
    if (session === generation) await refreshShares();
  }

  function initShares(): Promise<void> {
    initRun ??= initOnce().finally(() => {
      initRun = null;
    });
    return initRun;
  }

  function getShareScopes(): ReadonlyMap<string, ShareScope> {
    const out = new Map<string, ShareScope>();
    for (const [id, cipher] of ciphers) {
      const share = shareFor(id);
      // Until a rotation owed after a removal is made, the owner's changes wait: the one removed could read them.
      const canPush = !!share && share.status === 'active' && share.role !== 'viewer' && !owedRotations().has(id);
      out.set(id, { cipher, canPush });
    }
    return out;
  }

  function dropShareKeys(shareId: string): void {
    heldKeys().delete(shareId);
    ciphers.delete(shareId);
    saveListKeys(deps.storage, heldKeys());
    sharesStore.setState((s) => ({ keyed: s.keyed.filter((id) => id !== shareId) }));
  }

  function clearShares(): void {
    generation++;
    if (rotationRetry !== null) clearTimeout(rotationRetry);
    rotationRetry = null;
    privateKey = null;
    publicKey = null;
    listKeys = null;
    ciphers.clear();
    deps.storage.removeItem(SHARE_KEYS_KEY);
    deps.storage.removeItem(`${SHARE_KEYS_KEY}.unreadable`);
    sharesStore.setState(EMPTY_SHARES, true);
    store.getState().setShareRoles(new Map());
  }

  function getSharePrivateKey(): string | null {
    return privateKey;
  }

  async function trustNewKey(warning: KeyWarning): Promise<void> {
    pin(warning.userId, warning.publicKey);
    await refreshShares();
  }

  async function runShareAction<T>(action: () => Promise<T>): Promise<T> {
    sharesStore.setState({ busy: true, error: null });
    try {
      return await action();
    } catch (error) {
      sharesStore.setState({ error: messageOf(error) });
      throw error;
    } finally {
      sharesStore.setState({ busy: false });
    }
  }

  const liveList = (id: string): List | undefined => {
    const list = store.getState().lists.get(id);
    return list && !list.deleted ? list : undefined;
  };

  function shareList(listId: string): Promise<string> {
    return runShareAction(async () => {
      if (!privateKey || !publicKey) throw new Error(t('shares.sharingKeysAreNotReadyYet'));
      const list = liveList(listId);
      if (!list || list.shareId) throw new Error(t('shares.thatListCannotBeShared'));
      const shareId = newId();
      const listKey = generateListKey();
      await api.createShare({ id: shareId, wrappedKey: wrapListKey(listKey, publicKey) });
      hold(shareId, 1, listKey);
      saveListKeys(deps.storage, heldKeys());
      const moved = store.getState().shareList(listId, shareId);
      if (!moved) {
        // The list stays private, so the empty share it would have gone into goes again.
        dropShareKeys(shareId);
        await api.deleteShare(shareId).catch(() => undefined);
        throw new Error(t('shares.couldNotMoveListIntoShare'));
      }
      await refreshShares();
      return moved;
    });
  }

  function unshareList(listId: string): Promise<string> {
    return runShareAction(async () => {
      const shareId = liveList(listId)?.shareId;
      if (!shareId) throw new Error(t('shares.thatListIsNotShared'));
      await api.deleteShare(shareId);
      const moved = store.getState().unshareList(listId);
      store.getState().removeShareLocally(shareId);
      dropShareKeys(shareId);
      await refreshShares();
      return moved ?? listId;
    });
  }

  function invite(listId: string, email: string, role: MemberRole): Promise<void> {
    return runShareAction(async () => {
      const list = liveList(listId);
      const address = email.trim();
      const reply: unknown = await api.inviteToShare(listId, {
        email: address,
        role,
        title: list?.name || t('shares.aList'),
        ...(list?.bucket ? { kind: 'bucket' } : {}),
      });
      const userId = isObject(reply) && isValidId(reply.userId) ? reply.userId : null;
      const memberKey = isObject(reply) && isPublicShareKey(reply.publicKey) ? reply.publicKey : null;
      store.getState().logShareEvent(listId, 'member.invited', { title: address, detail: `${userId ?? address}:${role}` });
      if (userId && memberKey && pinAllows(userId, memberKey)) await handAllTo(listId, userId, memberKey);
      await refreshShares();
    });
  }

  const nameOf = (m: ShareMember | undefined, fallback: string): string => m?.name || m?.email || fallback;

  function setMemberRole(shareId: string, userId: string, role: MemberRole): Promise<void> {
    return runShareAction(async () => {
      await api.setShareMemberRole(shareId, userId, role);
      const member = shareFor(shareId)?.members.find((m) => m.userId === userId);
      store.getState().logShareEvent(shareId, 'member.role', { title: nameOf(member, userId), detail: `${userId}:${role}` });
      await refreshShares();
    });
  }

  /** A new list key for the owner and the members who stay, so the one removed reads nothing written after. */
  async function rotate(share: Share, removed?: string): Promise<void> {
    if (!publicKey) throw new Error(t('shares.sharingKeysAreNotReadyYet'));
    const me = deps.userId() ?? share.ownerId;
    const version = share.keyVersion + 1;
    const key = generateListKey();
    const wrappedKeys: Record<string, WrappedKey> = { [me]: wrapListKey(key, publicKey) };
    const handed: [string, string][] = [];
    for (const m of share.members) {
      if (!m.userId || m.userId === removed || m.userId === me || m.acceptedAt === null || !m.publicKey) continue;
      if (!pinAllows(m.userId, m.publicKey)) continue;
      wrappedKeys[m.userId] = wrapListKey(key, m.publicKey);
      handed.push([m.userId, m.publicKey]);
    }
    await api.rotateShareKey(share.id, { version, wrappedKeys });
    hold(share.id, version, key);
    saveListKeys(deps.storage, heldKeys());
    setOwed(share.id, null);
    for (const [userId, memberKey] of handed) pin(userId, memberKey);
    const versions = heldKeys().get(share.id);
    if (versions) ciphers.set(share.id, createShareCipher(versions));
  }

  function removeMember(shareId: string, userIdOrEmail: string): Promise<void> {
    return runShareAction(async () => {
      const member = shareFor(shareId)?.members.find((m) => m.userId === userIdOrEmail || m.email === userIdOrEmail);
      const byUser = member?.userId === userIdOrEmail || (!member && !userIdOrEmail.includes('@'));
      const reply: unknown = await api.removeShareMember(shareId, byUser ? { userId: userIdOrEmail } : { email: userIdOrEmail });
      if (member && member.acceptedAt !== null) {
        store.getState().logShareEvent(shareId, 'member.removed', { title: nameOf(member, userIdOrEmail), detail: member.userId ?? member.email });
      }
      if (!byUser) return refreshShares();
      const share = (isObject(reply) ? validateShare(reply.share) : null) ?? shareFor(shareId);
      if (!share) return refreshShares();
      // Owed before it is tried, so that a failure or a restart still leaves it to be made.
      setOwed(shareId, share.keyVersion);
      let failure: unknown = null;
      try {
        await rotate(share, userIdOrEmail);
      } catch (error) {
        failure = error;
      }
      await refreshShares();
      if (failure !== null && owedRotations().has(shareId)) throw failure;
    });
  }

  function leaveShare(shareId: string): Promise<void> {
    return runShareAction(async () => {
      const me = deps.userId();
      if (!me) throw new Error(t('share.signInFirst'));
      store.getState().logShareEvent(shareId, 'member.left');
      await deps.flush();
      await api.removeShareMember(shareId, { userId: me });
      store.getState().removeShareLocally(shareId);
      dropShareKeys(shareId);
      await refreshShares();
    });
  }

  function acceptInvitation(shareId: string): Promise<void> {
    return runShareAction(async () => {
      await api.acceptShare(shareId);
      await refreshShares();
      await deps.syncNow();
    });
  }

  function declineInvitation(shareId: string): Promise<void> {
    return runShareAction(async () => {
      await api.declineShare(shareId);
      await refreshShares();
    });
  }

  return {
    sharesStore,
    initShares,
    refreshShares,
    getShareScopes,
    dropShareKeys,
    clearShares,
    getSharePrivateKey,
    trustNewKey,
    handOverPendingKeys: () => handOverPendingKeys(sharesStore.getState().shares),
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
  };
}
