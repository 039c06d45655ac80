// Members come and go from a shared list: everyone who is in it reads all of it, and the one who
// left reads nothing written after, through every change of the list key.
import { describe, expect, it, vi } from 'vitest';
import { decryptChanges } from '../web/sync';
import { account, sharedGroceries, storedRecords, titles } from './shareAccounts.testkit';
import type { Account } from './shareAccounts.testkit';
import { syncOnce, world } from './syncDevices';
import type { World } from './syncDevices';

/** Ada shares "Groceries" with Bob and Carol; Carol's device holds the first list key. */
async function withCarol(w: World) {
  const { ada, bob, shareId } = await sharedGroceries(w);
  const carol = await account(w, 'carol@example.com');
  await ada.sharing.invite(shareId, 'carol@example.com', 'editor');
  await carol.sharing.acceptInvitation(shareId);
  await syncOnce(ada.device);
  return { ada, bob, carol, shareId, carolsCipher: carol.sharing.getShareScopes().get(shareId)!.cipher };
}

/** Then removes Carol (a new key version) and adds a task. */
async function afterARemoval(w: World) {
  const shared = await withCarol(w);
  const { ada, carol, shareId } = shared;
  await ada.sharing.removeMember(shareId, carol.device.user.id);
  expect(ada.sharing.shareFor(shareId)?.keyVersion).toBe(2);
  ada.device.store.getState().addTask({ title: 'bread', listId: shareId });
  await syncOnce(ada.device);
  return shared;
}

const lastStatus = (a: Account) => a.device.statuses.filter((s) => s.status !== 'syncing').at(-1);

describe('a member who joins after a removal', () => {
  it('is handed every key version and reads the whole list; the next pass asks only for what is new', async () => {
    const w = world();
    const { ada, shareId } = await afterARemoval(w);
    const dave = await account(w, 'dave@example.com');
    await ada.sharing.invite(shareId, 'dave@example.com', 'editor');
    await dave.sharing.acceptInvitation(shareId);
    await syncOnce(dave.device);
    expect(titles(dave, shareId)).toEqual(['bread', 'milk']);
    expect(lastStatus(dave)).toMatchObject({ status: 'idle', undecryptable: 0 });

    const cursor = dave.device.store.getState().shareCursors.get(shareId);
    expect(cursor).toBe(w.devapi.state.scopes[`s:${shareId}`]!.seq);
    await syncOnce(dave.device);
    expect(dave.device.sent.at(-1)?.shares?.[shareId]?.cursor).toBe(cursor);
    expect(lastStatus(dave)).toMatchObject({ received: 0, undecryptable: 0 });
  });

  it('who accepts before the owner is back gets the older versions at the owner’s next refresh', async () => {
    const w = world();
    const { ada, shareId } = await afterARemoval(w);
    const erin = await account(w, 'erin@example.com');
    // Invited by address before Erin's account had a share key: nothing can be handed at once.
    const key = w.devapi.state.keys[erin.device.user.id]!.shareKeys;
    w.devapi.state.keys[erin.device.user.id]!.shareKeys = null;
    await ada.sharing.invite(shareId, 'erin@example.com', 'viewer');
    w.devapi.state.keys[erin.device.user.id]!.shareKeys = key;
    await erin.sharing.acceptInvitation(shareId);
    expect(erin.sharing.shareFor(shareId)?.status).toBe('pending_key');

    await ada.sharing.refreshShares();
    expect(Object.keys(w.devapi.state.shares[shareId]!.wrappedKeys[erin.device.user.id]!).sort()).toEqual(['1', '2']);
    await erin.sharing.refreshShares();
    await syncOnce(erin.device);
    expect(titles(erin, shareId)).toEqual(['bread', 'milk']);
    expect(lastStatus(erin)).toMatchObject({ undecryptable: 0 });
  });
});

describe('share keys of one account', () => {
  it('are made once when two computers start at the same moment: the lists each one shares open on both and for members', async () => {
    const w = world();
    const first = await account(w, 'ada@example.com', false);
    const second = await account(w, 'ada@example.com', false);
    await Promise.all([first.sharing.initShares(), second.sharing.initShares()]);
    expect(first.shareKeys.value).toEqual(second.shareKeys.value);
    expect(first.shareKeys.value).toEqual(w.devapi.state.keys[first.device.user.id]!.shareKeys);

    const bob = await account(w, 'bob@example.com');
    const shared = [];
    for (const computer of [first, second]) {
      const list = computer.device.store.getState().addList(`From ${computer === first ? 'first' : 'second'}`);
      computer.device.store.getState().addTask({ title: `task of ${list.name}`, listId: list.id });
      const shareId = await computer.sharing.shareList(list.id);
      await computer.sharing.invite(shareId, 'bob@example.com', 'editor');
      await bob.sharing.acceptInvitation(shareId);
      await syncOnce(computer.device);
      shared.push(shareId);
    }
    for (const computer of [first, second]) {
      await computer.sharing.refreshShares();
      expect([...computer.sharing.sharesStore.getState().keyed].sort()).toEqual([...shared].sort());
    }
    await syncOnce(bob.device);
    expect(shared.map((id) => titles(bob, id))).toEqual([['task of From first'], ['task of From second']]);
  });
});

describe('stopping a share', () => {
  it("keeps the files members attached readable in the owner's private copy", async () => {
    const w = world();
    const { ada, bob, shareId } = await sharedGroceries(w);
    await syncOnce(bob.device);
    const milk = [...bob.device.store.getState().tasks.values()].find((t) => t.title === 'milk')!;
    const fileId = 'F'.repeat(22);
    await bob.device.client.putFile(fileId, new Uint8Array([1, 2, 3]), { kind: 'attachment', share: shareId });
    expect(bob.device.store.getState().addAttachment(milk.id, { id: fileId, key: 'K'.repeat(43), name: 'list.txt', size: 3, type: 'text/plain', addedAt: 0 })).toBe(true);
    await syncOnce(bob.device);
    await syncOnce(ada.device);

    const privateId = await ada.sharing.unshareList(shareId);
    const copy = [...ada.device.store.getState().tasks.values()].find((t) => !t.deleted && t.listId === privateId)!;
    expect(copy.attachments?.map((a) => a.id)).toEqual([fileId]);
    expect(await ada.device.client.getFile(fileId)).toEqual(new Uint8Array([1, 2, 3]));
    await expect(bob.device.client.getFile(fileId)).rejects.toMatchObject({ status: 404 });
  });
});

describe('after a rotation', () => {
  it('a staying member who writes before refreshing is refused, fetches the new key and seals again: the removed member reads none of it', async () => {
    const w = world();
    const { bob, shareId, carolsCipher } = await afterARemoval(w);
    expect(bob.sharing.shareFor(shareId)?.keyVersion).toBe(1);
    bob.device.store.getState().addTask({ title: 'cheese', listId: shareId });
    expect(await syncOnce(bob.device)).toBe('idle');
    expect(bob.sharing.shareFor(shareId)?.keyVersion).toBe(2);
    expect(bob.device.store.getState().dirty.size).toBe(0);

    const stored = storedRecords(w, shareId).tasks!;
    const cheese = stored.filter((r) => decryptChanges(bob.sharing.getShareScopes().get(shareId)!.cipher, { tasks: [r] }).changes.tasks[0]?.title === 'cheese');
    expect(cheese.map((r) => r.kv)).toEqual([2]);
    const sealedAfter = stored.filter((r) => (r.kv ?? 1) >= 2);
    expect(decryptChanges(carolsCipher, { tasks: sealedAfter })).toMatchObject({ failed: sealedAfter.length });
  });

  it('the stand-in refuses a record sealed with the replaced key and names the version in force', async () => {
    const w = world();
    const { bob, shareId } = await afterARemoval(w);
    const oldCipher = bob.sharing.getShareScopes().get(shareId)!.cipher;
    const task = bob.device.store.getState().addTask({ title: 'late', listId: shareId })!;
    const before = w.devapi.state.scopes[`s:${shareId}`]!.seq;
    const token = Object.values(w.devapi.state.sessions).find((x) => x.userId === bob.device.user.id)!.accessToken;
    const response = await w.devapi.transport('http://devapi.test/sync', {
      method: 'POST',
      headers: { authorization: `Bearer ${token}`, 'content-type': 'application/json' },
      body: JSON.stringify({ cursor: 0, changes: {}, shares: { [shareId]: { cursor: 0, changes: { tasks: [oldCipher.encryptEntity('tasks', task)] } } } }),
    });
    expect(response.status).toBe(409);
    expect(await response.json()).toMatchObject({ error: 'stale_key_version', shareId, keyVersion: 2 });
    expect(w.devapi.state.scopes[`s:${shareId}`]!.seq).toBe(before);
  });
});

describe('a rotation owed after a removal', () => {
  it('that fails is kept across a restart and made then; until it is, the owner’s changes to the list wait', async () => {
    const w = world();
    const { ada, carol, shareId, carolsCipher } = await withCarol(w);

    const rotateShareKey = ada.device.client.rotateShareKey.bind(ada.device.client);
    ada.device.client.rotateShareKey = () => Promise.reject(new TypeError('offline'));
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    await expect(ada.sharing.removeMember(shareId, carol.device.user.id)).rejects.toThrow('offline');
    expect(w.devapi.state.shares[shareId]!.keyVersion).toBe(1);
    expect(warn).toHaveBeenCalledWith('could not rotate list key', shareId, 'offline');
    expect(ada.sharing.getShareScopes().get(shareId)?.canPush).toBe(false);

    // Written while the rotation is owed: it waits, dirty, instead of going out under the old key.
    const before = w.devapi.state.scopes[`s:${shareId}`]!.seq;
    ada.device.store.getState().addTask({ title: 'secret', listId: shareId });
    await syncOnce(ada.device);
    expect(w.devapi.state.scopes[`s:${shareId}`]!.seq).toBe(before);
    expect(ada.device.store.getState().dirty.size).toBeGreaterThan(0);

    ada.device.client.rotateShareKey = rotateShareKey;
    await ada.restart();
    expect(w.devapi.state.shares[shareId]!.keyVersion).toBe(2);
    expect(ada.sharing.getShareScopes().get(shareId)?.canPush).toBe(true);
    await syncOnce(ada.device);
    expect(ada.device.store.getState().dirty.size).toBe(0);
    const sent = Object.values(w.devapi.state.scopes[`s:${shareId}`]!.records).filter((r) => r.seq > before);
    expect(sent.length).toBeGreaterThan(0);
    expect(sent.every((r) => r.record.kv === 2)).toBe(true);
    expect(decryptChanges(carolsCipher, { tasks: sent.map((r) => r.record) })).toMatchObject({ failed: sent.length });
    warn.mockRestore();
  });
});
