// Accounts that share lists through the in-process stand-in, each with its own store, engine and
// share state, as separate programs would.
import { expect } from 'vitest';
import type { ChangeKind } from '../web/model';
import { createSharing } from '../web/sharing';
import type { Sharing } from '../web/sharing';
import type { EncryptedEntity } from '../web/sync';
import { addDevice, DATA_KEY } from './syncDevices';
import type { Device, World } from './syncDevices';

export interface Account {
  device: Device;
  sharing: Sharing;
  storage: Map<string, string>;
  /** The account's share keys as its key store would hold them. */
  shareKeys: { value: unknown };
  /** The program starts again: new share state over the same device storage, then started. */
  restart(): Promise<void>;
}

export function memoryStorage(items: Map<string, string>) {
  return {
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => void items.set(key, value),
    removeItem: (key: string) => void items.delete(key),
  };
}

/** A signed-in account; `start` false leaves its share state unstarted (no share keys fetched or made). */
export async function account(w: World, email: string, start = true): Promise<Account> {
  const holder: { sharing?: Sharing } = {};
  const device = await addDevice(
    w,
    {
      getShares: () => holder.sharing?.getShareScopes() ?? new Map(),
      onShareRevoked: (id) => holder.sharing?.dropShareKeys(id),
      refreshShareKeys: () => holder.sharing?.refreshShares() ?? Promise.resolve(),
    },
    email,
  );
  device.store.getState().setCurrentUserId(device.user.id);
  const storage = new Map<string, string>();
  const shareKeys = { value: null as unknown };
  const make = () =>
    createSharing({
      api: device.client,
      store: device.store,
      storage: memoryStorage(storage),
      dataKey: () => DATA_KEY,
      accountShareKeys: () => shareKeys.value,
      rememberShareKeys: (keys) => (shareKeys.value = keys),
      userId: () => device.user.id,
      syncNow: () => device.engine.syncNow(),
      flush: () => device.engine.flush(),
      rotationRetryMs: 3_600_000,
    });
  holder.sharing = make();
  if (start) await holder.sharing.initShares();
  const out: Account = {
    device,
    sharing: holder.sharing,
    storage,
    shareKeys,
    async restart() {
      // The old state stops (its timers end); the device's storage stays as it was, which a sign-out would empty.
      const kept = new Map(storage);
      out.sharing.clearShares();
      for (const [key, value] of kept) storage.set(key, value);
      out.sharing = holder.sharing = make();
      await out.sharing.initShares();
    },
  };
  return out;
}

export const titles = (a: Account, listId: string) =>
  [...a.device.store.getState().tasks.values()]
    .filter((t) => !t.deleted && t.listId === listId)
    .map((t) => t.title)
    .sort();

/** The records the stand-in keeps for a share, by kind. */
export function storedRecords(w: World, shareId: string): Partial<Record<ChangeKind, EncryptedEntity[]>> {
  const out: Partial<Record<ChangeKind, EncryptedEntity[]>> = {};
  for (const r of Object.values(w.devapi.state.scopes[`s:${shareId}`]!.records)) (out[r.kind] ??= []).push(r.record);
  return out;
}

export async function sharedGroceries(w: World) {
  const ada = await account(w, 'ada@example.com');
  const bob = await account(w, 'bob@example.com');
  const list = ada.device.store.getState().addList('Groceries');
  ada.device.store.getState().addTask({ title: 'milk', listId: list.id });
  const shareId = await ada.sharing.shareList(list.id);
  await ada.sharing.invite(shareId, 'bob@example.com', 'editor');
  await bob.sharing.refreshShares();
  expect(bob.sharing.shareFor(shareId)).toMatchObject({ status: 'invited', role: 'editor', title: 'Groceries' });
  await bob.sharing.acceptInvitation(shareId);
  return { ada, bob, shareId };
}
