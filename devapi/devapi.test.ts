// @vitest-environment node
import { createHash, createHmac, hkdfSync } from 'node:crypto';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { emptyChanges } from '../web/model';
import type { Task } from '../web/model';
import { ApiClient, createCipher, createPkce, createShareCipher, decryptChanges, encryptBytes, encryptChanges, fromB64url, memoryTokenStore, toB64url } from '../web/sync';
import type { SyncResponse } from '../web/sync';
import { listen } from './node';
import { createDevApi } from './server';
import type { DevApi } from './server';

const BASE = 'http://devapi.test';

function device(devapi: DevApi) {
  return new ApiClient({ baseUrl: BASE, tokens: memoryTokenStore(), fetch: devapi.transport });
}

async function signedInDevice(devapi: DevApi, email: string) {
  const client = device(devapi);
  const { devCode } = await client.emailStart(email);
  const { user } = await client.emailVerify(email, devCode!);
  return { client, user };
}

const task = (n: number): Task => ({ id: `task_${String(n).padStart(4, '0')}`, title: `T${n}`, createdAt: 1, updatedAt: n, deleted: false }) as unknown as Task;

function upload(cipher: ReturnType<typeof createCipher>, tasks: Task[]) {
  const changes = emptyChanges();
  changes.tasks.push(...tasks);
  return encryptChanges(cipher, changes);
}

const ids = (cipher: ReturnType<typeof createCipher>, reply: { changes: SyncResponse['changes'] }) => decryptChanges(cipher, reply.changes).changes.tasks.map((t) => t.id);

describe('browser sign-in', () => {
  const devapi = createDevApi();
  const start = (query: Record<string, string>) => devapi.fetch(new Request(`${BASE}/auth/google/start?${new URLSearchParams(query)}`));

  async function codeFor(challenge: string): Promise<string> {
    const query = new URLSearchParams({ redirect_uri: 'quorvane://auth', code_challenge: challenge, email: 'b@example.com' });
    const response = await devapi.fetch(new Request(`${BASE}/auth/google/authorize?${query}`));
    expect(response.status).toBe(302);
    const location = response.headers.get('location')!;
    expect(location).toMatch(/^quorvane:\/\/auth\?code=[A-Za-z0-9_-]{43}$/);
    return new URL(location).searchParams.get('code')!;
  }

  it.each([
    ['quorvane://auth', 200],
    ['quorvane-app://localhost/auth/callback', 200],
    ['http://127.0.0.1:5173/auth/callback', 200],
    ['https://evil.example/auth/callback', 400],
    ['quorvane://auth/../x', 400],
    ['http://127.0.0.1:5173/auth/callback?next=x', 400],
    ['', 400],
  ])('start page for return address %j answers %i', async (redirect, status) => {
    const response = await start({ redirect_uri: redirect, code_challenge: createPkce().challenge });
    expect(response.status).toBe(status);
    if (status === 200) expect(await response.text()).toContain('<form');
  });

  it('needs a PKCE challenge to start and escapes what it echoes', async () => {
    expect((await start({ redirect_uri: 'quorvane://auth' })).status).toBe(400);
    const page = await (await start({ redirect_uri: 'quorvane://auth', code_challenge: createPkce().challenge })).text();
    expect(page).not.toMatch(/<script/i);
    expect((await devapi.fetch(new Request(`${BASE}/auth/github/start?redirect_uri=quorvane://auth`))).status).toBe(400);
  });

  it('exchanges a code only with the matching verifier, and only once', async () => {
    const pkce = createPkce();
    const client = device(devapi);
    await expect(client.exchangeCode(await codeFor(pkce.challenge))).rejects.toMatchObject({ code: 'invalid_verifier' });
    await expect(client.exchangeCode(await codeFor(pkce.challenge), createPkce().verifier)).rejects.toMatchObject({
      code: 'invalid_verifier',
    });
    const code = await codeFor(pkce.challenge);
    const result = await client.exchangeCode(code, pkce.verifier);
    expect(result.user.email).toBe('b@example.com');
    expect(client.isSignedIn()).toBe(true);
    await expect(device(devapi).exchangeCode(code, pkce.verifier)).rejects.toMatchObject({ code: 'invalid_code' });
  });
});

describe('e-mail sign-in and sessions', () => {
  it('burns a code after five wrong tries', async () => {
    const devapi = createDevApi();
    const client = device(devapi);
    const { devCode } = await client.emailStart('c@example.com');
    expect(devCode).toMatch(/^\d{6}$/);
    const wrong = devCode === '000000' ? '111111' : '000000';
    for (let i = 0; i < 5; i++) await expect(client.emailVerify('c@example.com', wrong)).rejects.toMatchObject({ status: 400 });
    await expect(client.emailVerify('c@example.com', devCode!)).rejects.toMatchObject({ code: 'code_expired' });
  });

  it('expires access tokens, rotates refresh tokens and ends other sessions on request', async () => {
    let now = 1_000_000;
    const devapi = createDevApi({ now: () => now });
    const tokens = memoryTokenStore();
    const client = new ApiClient({ baseUrl: BASE, tokens, fetch: devapi.transport });
    const { devCode } = await client.emailStart('d@example.com');
    await client.emailVerify('d@example.com', devCode!);
    const other = await signedInDevice(devapi, 'd@example.com');
    const first = tokens.get()!;
    now += devapi.settings.accessTtlMs + 1;
    // The client's own clock still thinks the token is fresh: the 401 drives the renewal.
    await expect(client.me()).resolves.toHaveProperty('email', 'd@example.com');
    expect(tokens.get()!.refreshToken).not.toBe(first.refreshToken);
    const stale = device(devapi);
    await expect(stale.raw('POST', '/auth/refresh', { refreshToken: first.refreshToken })).rejects.toMatchObject({ status: 401 });
    await client.signOutOtherDevices();
    await expect(other.client.me()).rejects.toMatchObject({ status: 401 });
    expect(other.client.isSignedIn()).toBe(false);
    await expect(client.me()).resolves.toBeTruthy();
  });
});

describe('sync', () => {
  it('moves records between two devices, in pages, without echoing an upload back', async () => {
    const devapi = createDevApi({ settings: { pageSize: 2 } });
    const a = await signedInDevice(devapi, 'e@example.com');
    const b = device(devapi);
    b['tokens'].set(a.client['tokens'].get());
    const key = fromB64url((await a.client.unlockKeys()).dataKey!);
    const cipher = createCipher(key);

    const sent = await a.client.sync({ cursor: 0, changes: upload(cipher, [task(1), task(2), task(3)]) });
    expect(ids(cipher, sent)).toEqual([]);
    expect(sent.hasMore).toBe(false);
    expect(sent.cursor).toBe(3);

    const pages: string[][] = [];
    let cursor = 0;
    for (let more = true; more;) {
      const page = await b.sync({ cursor, changes: upload(cipher, []) });
      pages.push(ids(cipher, page));
      cursor = page.cursor;
      more = page.hasMore;
    }
    expect(pages).toEqual([['task_0001', 'task_0002'], ['task_0003']]);
  });

  it('asks a device from the future to start over, and refuses bad uploads whole', async () => {
    const devapi = createDevApi();
    const { client } = await signedInDevice(devapi, 'f@example.com');
    const cipher = createCipher(fromB64url((await client.unlockKeys()).dataKey!));
    await client.sync({ cursor: 0, changes: upload(cipher, [task(1)]) });
    const again = await client.sync({ cursor: 99, changes: upload(cipher, []) });
    expect(again).toMatchObject({ resync: true, cursor: 1, hasMore: false });
    expect(ids(cipher, again)).toEqual(['task_0001']);
    const tooMany = { ...upload(cipher, []), tasks: Array(501).fill(upload(cipher, [task(2)]).tasks[0]) };
    await expect(client.sync({ cursor: 1, changes: tooMany })).rejects.toMatchObject({ status: 400, code: 'bad_changes' });
  });

  it('keeps own records out of the share-only kinds and reports the clock, shares version and inbox', async () => {
    const devapi = createDevApi({ settings: { clockSkewMs: 6000 } });
    const { client } = await signedInDevice(devapi, 'g@example.com');
    const cipher = createCipher(fromB64url((await client.unlockKeys()).dataKey!));
    const changes = upload(cipher, []);
    changes.comments.push(cipher.encryptEntity('comments', { ...task(9) } as never));
    const reply = (await client.sync({ cursor: 0, changes })) as SyncResponse & { rejected: number };
    expect(reply.rejected).toBe(1);
    expect(reply.now! - Date.now()).toBeGreaterThan(5000);
    expect(reply).toMatchObject({ sharesVersion: 0, inbox: 0, reminderTargets: false });
  });
});

describe('shares', () => {
  const wrapped = () => ({ ...encryptBytes(new Uint8Array(32), new Uint8Array(32), 'vesk-share-list'), epk: 'A'.repeat(43), kid: 'kid' });
  const shareKeys = () => ({
    v: 1,
    publicKey: toB64url(new Uint8Array(32).fill(9)),
    privateKeyWrapped: encryptBytes(new Uint8Array(32), new Uint8Array(32), 'vesk-share-priv'),
    createdAt: 1,
  });

  it('takes a member from invitation to key to revocation, with the scope checks of each step', async () => {
    const devapi = createDevApi();
    const owner = await signedInDevice(devapi, 'owner@example.com');
    const member = await signedInDevice(devapi, 'member@example.com');
    await member.client.putShareKeys(shareKeys());
    const shareId = 'share_0000000000000001';
    const listKey = new Uint8Array(32).fill(4);
    const scope = createShareCipher({ 1: listKey });

    await owner.client.createShare({ id: shareId, wrappedKey: wrapped(), title: 'Groceries' });
    await expect(member.client.inviteToShare(shareId, { email: 'x@example.com', role: 'editor' })).rejects.toMatchObject({ status: 403 });
    const invited = (await owner.client.inviteToShare(shareId, { email: 'Member@example.com', role: 'viewer' })) as {
      userId: string;
      publicKey: string;
    };
    expect(invited).toMatchObject({ userId: member.user.id, publicKey: shareKeys().publicKey });

    const before = await member.client.sync({ cursor: 0, changes: upload(scope as never, []), shares: { [shareId]: { cursor: 0, changes: upload(scope as never, []) } } });
    expect(before.shares![shareId]).toMatchObject({ revoked: true });
    expect(before.sharesVersion).toBeGreaterThan(0);

    await member.client.acceptShare(shareId);
    const pending = (await owner.client.listShares()).shares[0] as { pendingKeys: unknown[] };
    expect(pending.pendingKeys).toEqual([{ userId: member.user.id, version: 1, publicKey: shareKeys().publicKey }]);
    await owner.client.provideShareKey(shareId, member.user.id, { version: 1, wrappedKey: wrapped() });
    const mine = (await member.client.listShares()).shares[0] as { status: string; role: string; wrappedKeys: unknown[] };
    expect(mine).toMatchObject({ status: 'active', role: 'viewer' });
    expect(mine.wrappedKeys).toHaveLength(1);

    const ownScope = upload(scope as never, []);
    await owner.client.sync({ cursor: 0, changes: ownScope, shares: { [shareId]: { cursor: 0, changes: upload(scope as never, [task(5)]) } } });
    const seen = await member.client.sync({ cursor: 0, changes: ownScope, shares: { [shareId]: { cursor: 0, changes: ownScope } } });
    expect(decryptChanges(scope, seen.shares![shareId]!.changes).changes.tasks.map((t) => t.id)).toEqual(['task_0005']);
    await expect(member.client.sync({ cursor: 0, changes: ownScope, shares: { [shareId]: { cursor: 1, changes: upload(scope as never, [task(6)]) } } })).rejects.toMatchObject({
      status: 403,
      code: 'read_only_share',
    });

    await expect(owner.client.rotateShareKey(shareId, { version: 3, wrappedKeys: {} })).rejects.toMatchObject({ status: 409 });
    await owner.client.removeShareMember(shareId, { userId: member.user.id });
    await owner.client.rotateShareKey(shareId, { version: 2, wrappedKeys: { [owner.user.id]: wrapped() } });
    const after = await member.client.sync({ cursor: 0, changes: ownScope, shares: { [shareId]: { cursor: 1, changes: ownScope } } });
    expect(after.shares![shareId]).toMatchObject({ revoked: true });
  });
});

describe('keys', () => {
  const proofFor = (dataKey: Uint8Array, record: unknown, ts = Date.now()) => {
    const proofKey = Buffer.from(hkdfSync('sha256', dataKey, new Uint8Array(0), 'vesk-key-proof-v1', 32));
    const digest = createHash('sha256').update(JSON.stringify(record)).digest('base64url');
    return { proofKey: proofKey.toString('base64url'), proof: { ts, mac: createHmac('sha256', proofKey).update(`${ts}:${digest}`).digest('base64url') } };
  };

  it('creates a managed key for a new account and accepts only proven, recent changes', async () => {
    let now = Date.now();
    const devapi = createDevApi({ now: () => now });
    const { client } = await signedInDevice(devapi, 'k@example.com');
    const unlocked = await client.unlockKeys();
    const dataKey = fromB64url(unlocked.dataKey!);
    expect(unlocked).toMatchObject({ keys: { v: 1, mode: 'managed' }, shareKeys: null, needsProof: false });

    const strict = {
      ...(unlocked.keys as object),
      mode: 'strict',
      server: null,
      kdf: { name: 'scrypt', N: 32768, r: 8, p: 1 },
      salt: 'A'.repeat(22),
      wrapped: encryptBytes(new Uint8Array(32), dataKey, 'vesk-wrap'),
      recovery: encryptBytes(new Uint8Array(32).fill(1), dataKey, 'vesk-recovery'),
    };
    const stale = proofFor(dataKey, strict, now - 6 * 60_000);
    await expect(client.putKeys({ keys: strict, ...stale })).rejects.toMatchObject({ code: 'bad_proof' });
    await expect(client.putKeys({ keys: { ...strict, kdf: { name: 'scrypt', N: 2048, r: 8, p: 1 } }, ...proofFor(dataKey, strict, now) })).rejects.toMatchObject({ code: 'bad_key_record' });
    await expect(client.putKeys({ keys: strict, ...proofFor(new Uint8Array(32), strict, now) })).rejects.toMatchObject({ code: 'bad_proof' });
    await client.putKeys({ keys: strict, ...proofFor(dataKey, strict, now) });
    const after = await client.unlockKeys();
    expect(after.dataKey).toBeUndefined();
    expect(after.keys).toMatchObject({ mode: 'strict', server: null });

    now += devapi.settings.reauthWindowMs + 1;
    await expect(client.putKeys({ keys: strict, ...proofFor(dataKey, strict, now) })).rejects.toMatchObject({ status: 403, code: 'reauth_required' });
  });
});

describe('files and agents', () => {
  it('keeps another user out of a file and counts agent changes against a daily budget', async () => {
    const devapi = createDevApi({ settings: { agentBudget: 3 } });
    const a = await signedInDevice(devapi, 'fa@example.com');
    const b = await signedInDevice(devapi, 'fb@example.com');
    await a.client.putFile('file_000001_0000000000', new Uint8Array(8));
    await expect(b.client.getFile('file_000001_0000000000')).rejects.toMatchObject({ status: 404 });
    await expect(b.client.putFile('file_000001_0000000000', new Uint8Array(8))).rejects.toMatchObject({ status: 403 });
    await a.client.takeAgentChanges(3);
    const refused = await a.client.takeAgentChanges(1).catch((e: unknown) => e);
    expect(refused).toMatchObject({ status: 429, code: 'agent_budget' });
    expect((refused as { retryAfterMs: number }).retryAfterMs).toBeGreaterThan(0);
  });
});

describe('over HTTP on a free port', () => {
  const folder = mkdtempSync(join(tmpdir(), 'devapi-'));
  afterAll(() => rmSync(folder, { recursive: true, force: true }));

  it('answers the page origin with CORS that exposes Retry-After, and no one else', async () => {
    const devapi = createDevApi();
    const server = await listen(devapi, 0);
    try {
      const preflight = await fetch(`${server.origin}/sync`, {
        method: 'OPTIONS',
        headers: { origin: 'quorvane-app://localhost', 'access-control-request-method': 'POST' },
      });
      expect(preflight.status).toBe(204);
      expect(preflight.headers.get('access-control-allow-origin')).toBe('quorvane-app://localhost');
      expect(preflight.headers.get('access-control-allow-headers')).toContain('x-quorvane-language');
      devapi.inject({ path: '/config', status: 429, retryAfter: '3' });
      const throttled = await fetch(`${server.origin}/config`, { headers: { origin: 'quorvane-app://localhost' } });
      expect(throttled.status).toBe(429);
      expect(throttled.headers.get('access-control-expose-headers')).toBe('Retry-After');
      expect(throttled.headers.get('retry-after')).toBe('3');
      const foreign = await fetch(`${server.origin}/config`, { headers: { origin: 'https://evil.example' } });
      expect(foreign.headers.has('access-control-allow-origin')).toBe(false);
    } finally {
      await server.close();
    }
  });

  it('drops a connection on request and keeps its state in a private file between runs', async () => {
    const stateFile = join(folder, 'state.json');
    const first = createDevApi({ stateFile });
    const server = await listen(first, 0);
    const client = new ApiClient({ baseUrl: server.origin, tokens: memoryTokenStore(), fetch: (u, i) => fetch(u, i) });
    try {
      const { devCode } = await client.emailStart('p@example.com');
      await client.emailVerify('p@example.com', devCode!);
      first.inject({ path: '/me', drop: true });
      await expect(client.me()).rejects.toMatchObject({ status: 0, code: 'network' });
    } finally {
      await server.close();
      first.flush();
    }
    expect(statSync(stateFile).mode & 0o777).toBe(0o600);
    const second = createDevApi({ stateFile });
    const again = new ApiClient({ baseUrl: BASE, tokens: memoryTokenStore(), fetch: second.transport });
    again['tokens'].set(client['tokens'].get());
    await expect(again.me()).resolves.toHaveProperty('email', 'p@example.com');
  });
});
