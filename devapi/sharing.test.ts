// Two accounts share a list through the in-process stand-in, each with its own store, engine and
// share state, as two programs would.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createShareKeys, shareKeyFingerprint, SHARE_KEYS_KEY } from '../web/sharing';
import type { KeyWarning } from '../web/sharing';
import { createShareCipher, decryptChanges, fromB64url } from '../web/sync';
import { account, sharedGroceries, storedRecords, titles } from './shareAccounts.testkit';
import type { Account } from './shareAccounts.testkit';
import { DATA_KEY, syncOnce, world } from './syncDevices';

describe('a shared list between two accounts', () => {
  it('goes from sharing to removal, and the removed member reads nothing sealed after it', async () => {
    const w = world();
    const { ada, bob, shareId } = await sharedGroceries(w);
    expect(ada.device.store.getState().lists.get(shareId)).toMatchObject({ name: 'Groceries', shareId });
    expect(bob.sharing.sharesStore.getState()).toMatchObject({ keyed: [shareId], error: null });

    await syncOnce(ada.device);
    await syncOnce(bob.device);
    expect(titles(bob, shareId)).toEqual(['milk']);
    bob.device.store.getState().addTask({ title: 'eggs', listId: shareId });
    await syncOnce(bob.device);
    await syncOnce(ada.device);
    expect(titles(ada, shareId)).toEqual(['eggs', 'milk']);

    // Bob's join is written once, however often it is seen.
    await ada.sharing.refreshShares();
    await ada.sharing.refreshShares();
    const joins = [...ada.device.store.getState().activity.values()].filter((a) => a.kind === 'member.joined');
    expect(joins).toMatchObject([{ shareId, detail: bob.device.user.id, createdAt: bob.sharing.shareFor(shareId)!.members[0]!.acceptedAt }]);

    await ada.sharing.setMemberRole(shareId, bob.device.user.id, 'viewer');
    await bob.sharing.refreshShares();
    expect(bob.sharing.getShareScopes().get(shareId)?.canPush).toBe(false);
    expect(bob.device.store.getState().shareRoles.get(shareId)).toBe('viewer');

    const bobsKeys = JSON.parse(bob.storage.get(SHARE_KEYS_KEY)!) as Record<string, Record<string, string>>;
    const bobsCipher = createShareCipher({ 1: fromB64url(bobsKeys[shareId]!['1']!) });
    await ada.sharing.removeMember(shareId, bob.device.user.id);
    expect(ada.sharing.shareFor(shareId)).toMatchObject({ keyVersion: 2, members: [] });
    ada.device.store.getState().addTask({ title: 'bread', listId: shareId });
    await syncOnce(ada.device);

    const stored = storedRecords(w, shareId);
    const bread = stored.tasks!.find((r) => r.kv === 2)!;
    expect(bread).toBeDefined();
    const older = stored.tasks!.filter((r) => (r.kv ?? 1) === 1);
    expect(
      decryptChanges(bobsCipher, { tasks: older })
        .changes.tasks.map((t) => t.title)
        .sort(),
    ).toEqual(['eggs', 'milk']);
    expect(decryptChanges(bobsCipher, { tasks: [bread] })).toMatchObject({ failed: 1 });

    await syncOnce(bob.device);
    expect(bob.device.store.getState().lists.has(shareId)).toBe(false);
    expect(titles(bob, shareId)).toEqual([]);
    await bob.sharing.refreshShares();
    expect(bob.sharing.sharesStore.getState().shares).toEqual([]);
    expect(bob.sharing.getShareScopes().size).toBe(0);
  });

  it('gives the list back to its owner as a private list when sharing stops', async () => {
    const w = world();
    const { ada, bob, shareId } = await sharedGroceries(w);
    await syncOnce(ada.device);
    const privateId = await ada.sharing.unshareList(shareId);
    expect(privateId).not.toBe(shareId);
    expect(ada.device.store.getState().lists.get(privateId)).toMatchObject({ name: 'Groceries', deleted: false });
    expect(ada.device.store.getState().lists.get(privateId)?.shareId).toBeUndefined();
    expect(titles(ada, privateId)).toEqual(['milk']);
    expect(ada.sharing.getShareScopes().size).toBe(0);
    await bob.sharing.refreshShares();
    expect(bob.sharing.getShareScopes().size).toBe(0);
  });

  it('lets a member leave: the list goes from their device and the owner keeps it', async () => {
    const w = world();
    const { ada, bob, shareId } = await sharedGroceries(w);
    await syncOnce(ada.device);
    await syncOnce(bob.device);
    await bob.sharing.leaveShare(shareId);
    expect(bob.device.store.getState().lists.has(shareId)).toBe(false);
    expect(bob.sharing.getShareScopes().size).toBe(0);
    await ada.sharing.refreshShares();
    expect(ada.sharing.shareFor(shareId)?.members).toEqual([]);
    expect(titles(ada, shareId)).toEqual(['milk']);
  });
});

describe("a member's changed key", () => {
  it('is not handed a list key until the owner trusts it', async () => {
    const w = world();
    const puts: [string, number][] = [];
    const ada = await account(w, 'ada@example.com');
    const client = ada.device.client;
    const provideShareKey = client.provideShareKey.bind(client);
    client.provideShareKey = (id, member, body) => (puts.push([member, (body as { version: number }).version]), provideShareKey(id, member, body));
    const bob = await account(w, 'bob@example.com');
    const carol = await account(w, 'carol@example.com');
    const shareId = await ada.sharing.shareList(ada.device.store.getState().addList('Trip').id);
    for (const member of [bob, carol]) {
      await ada.sharing.invite(shareId, member.device.user.email, 'editor');
      await member.sharing.acceptInvitation(shareId);
    }
    expect(puts).toEqual([
      [bob.device.user.id, 1],
      [carol.device.user.id, 1],
    ]);

    // Bob's key is replaced; the rotation that removing Carol brings leaves him waiting for version 2.
    const newKey = createShareKeys(DATA_KEY).record;
    // As after a reset of Bob's encryption: the account's share keys are new ones.
    w.devapi.state.keys[bob.device.user.id]!.shareKeys = newKey as unknown as Record<string, unknown>;
    await ada.sharing.removeMember(shareId, carol.device.user.id);
    const warnings = ada.sharing.sharesStore.getState().warnings;
    expect(warnings).toEqual<KeyWarning[]>([
      { shareId, userId: bob.device.user.id, email: 'bob@example.com', name: 'bob', publicKey: newKey.publicKey, fingerprint: shareKeyFingerprint(newKey.publicKey) },
    ]);
    expect(puts).toHaveLength(2);

    await ada.sharing.trustNewKey(warnings[0]!);
    expect(puts.at(-1)).toEqual([bob.device.user.id, 2]);
    expect(ada.sharing.sharesStore.getState().warnings).toEqual([]);
  });
});

afterEach(() => {
  vi.restoreAllMocks();
});

/** Answers GET /shares with what `change` makes of the service's own answer. */
function answering(a: Account, change: (shares: Record<string, unknown>[]) => unknown[]): void {
  const client = a.device.client;
  const listShares = client.listShares.bind(client);
  client.listShares = async () => ({ shares: change((await listShares()).shares as Record<string, unknown>[]) });
}

describe('what the service says about shares', () => {
  it('sets a share that fails its checks aside with a warning and keeps the others', async () => {
    const w = world();
    const { bob, shareId } = await sharedGroceries(w);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const otherId = 'other00000000000000001';
    answering(bob, (shares) => [{ ...shares[0], id: otherId, members: 'nobody' }, ...shares, { id: '../x', role: 'owner' }, null]);
    await bob.sharing.refreshShares();
    expect(bob.sharing.sharesStore.getState()).toMatchObject({ keyed: [shareId], error: null });
    expect(bob.sharing.sharesStore.getState().shares.map((x) => x.id)).toEqual([shareId]);
    expect(warn).toHaveBeenCalledWith(expect.stringContaining('not valid'), otherId);
  });

  it('skips a list key that does not open and takes it at the next refresh', async () => {
    const w = world();
    const ada = await account(w, 'ada@example.com');
    const bob = await account(w, 'bob@example.com');
    const shareId = await ada.sharing.shareList(ada.device.store.getState().addList('Groceries').id);
    await ada.sharing.invite(shareId, 'bob@example.com', 'editor');
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const client = bob.device.client;
    const listShares = client.listShares.bind(client);
    let damaged = true;
    client.listShares = async () => {
      const reply = (await listShares()) as { shares: { wrappedKeys: { blob: { ct: string } }[] }[] };
      const blob = reply.shares[0]?.wrappedKeys[0]?.blob;
      if (damaged && blob) blob.ct = (blob.ct[0] === 'A' ? 'B' : 'A') + blob.ct.slice(1);
      return reply;
    };
    await bob.sharing.acceptInvitation(shareId);
    expect(bob.sharing.sharesStore.getState().keyed).toEqual([]);
    expect(warn).toHaveBeenCalledWith('could not unseal list key', shareId, 1);
    damaged = false;
    await bob.sharing.refreshShares();
    expect(bob.sharing.sharesStore.getState().keyed).toEqual([shareId]);
  });

  it('takes a share missing from the list as gone: its keys, its scope and its local copy', async () => {
    const w = world();
    const { bob, shareId } = await sharedGroceries(w);
    await syncOnce(bob.device);
    expect(bob.device.store.getState().lists.has(shareId)).toBe(true);
    answering(bob, () => []);
    await bob.sharing.refreshShares();
    expect(bob.storage.get(SHARE_KEYS_KEY)).toBe('{}');
    expect(bob.sharing.getShareScopes().size).toBe(0);
    expect(bob.device.store.getState().lists.has(shareId)).toBe(false);
  });

  it('drops an answer that arrives after sign-out', async () => {
    const w = world();
    const { bob } = await sharedGroceries(w);
    const refresh = bob.sharing.refreshShares();
    bob.sharing.clearShares();
    await refresh;
    expect(bob.sharing.sharesStore.getState()).toMatchObject({ shares: [], keyed: [], loaded: false });
    expect(bob.storage.has(SHARE_KEYS_KEY)).toBe(false);
    expect(bob.sharing.getShareScopes().size).toBe(0);
  });

  it('keeps everything when the answer holds no list of shares', async () => {
    const w = world();
    const { bob, shareId } = await sharedGroceries(w);
    bob.device.client.listShares = async () => ({}) as { shares: unknown[] };
    await bob.sharing.refreshShares();
    expect(bob.sharing.sharesStore.getState()).toMatchObject({ keyed: [shareId], loaded: true, error: 'The service’s answer about shared lists could not be read.' });
    expect(bob.sharing.getShareScopes().has(shareId)).toBe(true);
  });
});

describe('share actions', () => {
  it('refuse a device-only list and leave no share behind on the service', async () => {
    const w = world();
    const ada = await account(w, 'ada@example.com');
    const list = ada.device.store.getState().addList('Here only', null, { deviceOnly: true });
    await expect(ada.sharing.shareList(list.id)).rejects.toThrow('Could not move the list into its share. It stays private.');
    expect(ada.sharing.sharesStore.getState()).toMatchObject({ busy: false, error: 'Could not move the list into its share. It stays private.' });
    expect(ada.device.store.getState().lists.get(list.id)).toMatchObject({ deleted: false });
    expect(Object.keys(w.devapi.state.shares)).toEqual([]);
    expect(ada.sharing.getShareScopes().size).toBe(0);
  });

  it('wait for the share keys before sharing', async () => {
    const w = world();
    const ada = await account(w, 'ada@example.com');
    ada.sharing.clearShares();
    await expect(ada.sharing.shareList(ada.device.store.getState().addList('Later').id)).rejects.toThrow('Sharing keys are not ready yet');
  });

  it("show the service's refusal and change nothing here", async () => {
    const w = world();
    const { ada, bob, shareId } = await sharedGroceries(w);
    const activity = bob.device.store.getState().activity;
    await expect(bob.sharing.removeMember(shareId, ada.device.user.id)).rejects.toMatchObject({ status: 404 });
    await expect(bob.device.client.rotateShareKey(shareId, { version: 2, wrappedKeys: {} })).rejects.toMatchObject({ status: 403 });
    await expect(bob.sharing.setMemberRole(shareId, bob.device.user.id, 'editor')).rejects.toMatchObject({ status: 403 });
    expect(bob.sharing.sharesStore.getState()).toMatchObject({ busy: false, error: 'Only the owner can do that.' });
    expect(bob.device.store.getState().activity).toBe(activity);
  });

  it('take replies without the fields they read', async () => {
    const w = world();
    const ada = await account(w, 'ada@example.com');
    await account(w, 'bob@example.com');
    const shareId = await ada.sharing.shareList(ada.device.store.getState().addList('Groceries').id);
    const client = ada.device.client;
    const invite = client.inviteToShare.bind(client);
    client.inviteToShare = async (id, body) => (await invite(id, body), null);
    const provide = vi.spyOn(client, 'provideShareKey');
    await ada.sharing.invite(shareId, ' bob@example.com ', 'viewer');
    expect(provide).not.toHaveBeenCalled();
    expect(ada.sharing.shareFor(shareId)?.members).toMatchObject([{ email: 'bob@example.com', role: 'viewer', status: 'invited' }]);
    expect([...ada.device.store.getState().activity.values()]).toMatchObject([{ kind: 'member.invited', title: 'bob@example.com', detail: 'bob@example.com:viewer' }]);
  });

  it('run one start and one refresh at a time', async () => {
    const w = world();
    const ada = await account(w, 'ada@example.com');
    const put = vi.spyOn(ada.device.client, 'putShareKeys');
    const get = vi.spyOn(ada.device.client, 'listShares');
    ada.sharing.clearShares();
    ada.shareKeys.value = null;
    await Promise.all([ada.sharing.initShares(), ada.sharing.initShares()]);
    expect(put).toHaveBeenCalledTimes(1);
    get.mockClear();
    await Promise.all([ada.sharing.refreshShares(), ada.sharing.refreshShares(), ada.sharing.refreshShares()]);
    expect(get).toHaveBeenCalledTimes(2);
  });
});
