import { beforeEach, describe, expect, it, vi } from 'vitest';
import { api, ApiClient, ApiError, memoryTokenStore, onSignedOut, tokenStore, USER_KEY } from '../web/sync';
import type { SessionTokens, TokenStore } from '../web/sync';
import { createDevApi } from '.';
import type { DevApi } from '.';

const BASE = 'http://devapi.test';

interface Harness {
  devapi: DevApi;
  client: ApiClient;
  tokens: TokenStore;
  calls: { method: string; path: string; headers: Headers }[];
  signedOut: ReturnType<typeof vi.fn>;
}

type Transport = (url: string, init: RequestInit) => Promise<Response>;

/** A client on the in-process stand-in; `wrap` may put something between the two. */
function harness(wrap?: (next: Transport) => Transport): Harness {
  const devapi = createDevApi();
  const tokens = memoryTokenStore();
  const calls: Harness['calls'] = [];
  const signedOut = vi.fn();
  const transport = wrap ? wrap(devapi.transport) : devapi.transport;
  const client = new ApiClient({
    baseUrl: `${BASE}/`,
    tokens,
    onSignedOut: signedOut,
    fetch: (url, init) => {
      const u = new URL(url);
      calls.push({ method: init.method ?? 'GET', path: u.pathname + u.search, headers: new Headers(init.headers) });
      return transport(url, init);
    },
  });
  return { devapi, client, tokens, calls, signedOut };
}

async function signIn(h: Harness, email = 'ada@example.com') {
  const { devCode } = await h.client.emailStart(email);
  return h.client.emailVerify(email, devCode!);
}

const refreshes = (h: Harness) => h.calls.filter((c) => c.path === '/auth/refresh').length;

function reply(status: number, body: string | null, headers: Record<string, string> = {}, statusText = '') {
  return async () => new Response(body, { status, statusText, headers });
}

describe('request primitives', () => {
  it('sends the JSON headers, the language and the bearer token, and trims the base URL', async () => {
    const h = harness();
    await signIn(h);
    await h.client.me();
    const me = h.calls.at(-1)!;
    expect(me.path).toBe('/me');
    expect(me.headers.get('accept')).toBe('application/json');
    expect(me.headers.get('x-quorvane-language')).toBe('en');
    expect(me.headers.get('authorization')).toBe(`Bearer ${h.tokens.get()!.accessToken}`);
    expect(me.headers.has('content-type')).toBe(false);
    const start = h.calls[0]!;
    expect(start.headers.get('content-type')).toBe('application/json');
    expect(start.headers.has('authorization')).toBe(false);
  });

  it.each([
    ['a 204', reply(204, null), undefined],
    ['an empty 200', reply(200, ''), null],
    ['an unparsable 200', reply(200, '<html>'), null],
    ['a JSON 200', reply(200, '{"a":1}'), { a: 1 }],
  ])('gives the body of %s', async (_name, transport, expected) => {
    expect(await harness(() => transport).client.raw('GET', '/x')).toEqual(expected);
  });

  it.each([
    ['a body with error and message', reply(409, '{"error":"share_exists","message":"Taken"}', {}, 'Conflict'), 409, 'share_exists', 'Taken', undefined],
    ['a 503 without body', reply(503, null, {}, 'Service Unavailable'), 503, 'http_503', 'Service Unavailable', undefined],
    ['a 429 with Retry-After 7', reply(429, '{}', { 'retry-after': '7' }, 'Too Many Requests'), 429, 'http_429', 'Too Many Requests', 7000],
    ['a 429 with Retry-After 0', reply(429, null, { 'retry-after': '0' }, 'x'), 429, 'http_429', 'x', undefined],
    ['a 429 with a date Retry-After', reply(429, null, { 'retry-after': 'Wed, 21 Oct 2026 07:28:00 GMT' }, 'x'), 429, 'http_429', 'x', undefined],
    ['a 500 without a reason phrase', reply(500, 'oops'), 500, 'http_500', 'HTTP 500', undefined],
    [
      'a transport failure',
      async () => {
        throw new TypeError('fetch failed');
      },
      0,
      'network',
      'fetch failed',
      undefined,
    ],
    [
      'a transport failure without message',
      async () => {
        throw new Error('');
      },
      0,
      'network',
      'Network error',
      undefined,
    ],
  ])('maps %s to an ApiError', async (_name, transport, status, code, message, retryAfterMs) => {
    const error = await harness(() => transport)
      .client.raw('GET', '/x')
      .catch((e: unknown) => e);
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ status, code, message });
    expect((error as ApiError).retryAfterMs).toBe(retryAfterMs);
  });

  it('refuses an authed call without a session, and lets maybeAuthed go without one', async () => {
    const h = harness();
    await expect(h.client.me()).rejects.toMatchObject({ status: 401, code: 'unauthorized', message: 'Not signed in' });
    expect(h.calls).toHaveLength(0);
    await expect(h.client.maybeAuthed('GET', '/config')).resolves.toHaveProperty('escrowKeyId');
    expect(h.calls[0]!.headers.has('authorization')).toBe(false);
  });

  it('maps the stand-in’s own refusals and injected faults the same way', async () => {
    const h = harness();
    await signIn(h);
    h.devapi.inject({ path: '/sync', status: 429, retryAfter: '30' });
    await expect(h.client.sync({ cursor: 0, changes: {} as never })).rejects.toMatchObject({
      status: 429,
      retryAfterMs: 30_000,
    });
    h.devapi.inject({ path: '/me', drop: true });
    await expect(h.client.me()).rejects.toMatchObject({ status: 0, code: 'network' });
    await expect(h.client.emailVerify('ada@example.com', '000000')).rejects.toMatchObject({ status: 400 });
  });
});

describe('token renewal', () => {
  it('renews ahead of expiry and uses the renewed token', async () => {
    const h = harness();
    await signIn(h);
    const old = h.tokens.get()!;
    h.tokens.set({ ...old, accessExpiresAt: Date.now() + 10_000 });
    await h.client.me();
    expect(refreshes(h)).toBe(1);
    expect(h.calls.at(-1)!.headers.get('authorization')).toBe(`Bearer ${h.tokens.get()!.accessToken}`);
    expect(h.tokens.get()!.accessToken).not.toBe(old.accessToken);
  });

  it('renews once for any number of concurrent 401s and repeats every call with the new token', async () => {
    const h = harness();
    await signIn(h);
    h.devapi.inject({ path: '/me', status: 401, times: 3 });
    const users = await Promise.all([h.client.me(), h.client.me(), h.client.me()]);
    expect(users.map((u) => u.email)).toEqual(Array(3).fill('ada@example.com'));
    expect(refreshes(h)).toBe(1);
  });

  it('renews once when a second 401 arrives after the first renewal has finished', async () => {
    let release = () => {};
    const gate = new Promise<void>((resolve) => (release = resolve));
    let meCalls = 0;
    const h = harness((next) => async (url, init) => {
      const response = await next(url, init);
      if (url.endsWith('/me') && ++meCalls === 2) await gate;
      return response;
    });
    await signIn(h);
    h.devapi.inject({ path: '/me', status: 401, times: 2 });
    const first = h.client.me();
    const second = h.client.me();
    await first;
    release();
    await expect(second).resolves.toHaveProperty('email', 'ada@example.com');
    expect(refreshes(h)).toBe(1);
  });

  it('signs out when the renewal is refused, and keeps the session when it cannot be reached', async () => {
    const h = harness();
    await signIn(h);
    h.devapi.inject({ path: '/auth/refresh', drop: true });
    h.devapi.inject({ path: '/me', status: 401 });
    await expect(h.client.me()).rejects.toMatchObject({ status: 0, code: 'network' });
    expect(h.tokens.get()).not.toBeNull();
    expect(h.signedOut).not.toHaveBeenCalled();

    h.devapi.inject({ path: '/auth/refresh', status: 400 });
    h.devapi.inject({ path: '/me', status: 401 });
    await expect(h.client.me()).rejects.toMatchObject({ status: 401 });
    expect(h.tokens.get()).toBeNull();
    expect(h.signedOut).toHaveBeenCalledTimes(1);
  });

  it('signs out when the stand-in no longer knows the refresh token', async () => {
    const h = harness();
    await signIn(h);
    // Another device signed this one out: neither of its tokens is known any more.
    h.devapi.state.sessions = {};
    const expired: SessionTokens = { ...h.tokens.get()!, accessExpiresAt: 0 };
    h.tokens.set(expired);
    await expect(h.client.me()).rejects.toMatchObject({ status: 401 });
    expect(h.client.isSignedIn()).toBe(false);
    expect(h.signedOut).toHaveBeenCalledTimes(1);
  });
});

describe('binary calls', () => {
  let h: Harness;
  beforeEach(async () => {
    h = harness();
    await signIn(h);
  });

  it('stores, reads, lists and deletes a file, and counts a vanished file as deleted', async () => {
    const bytes = Uint8Array.from({ length: 300 }, (_, i) => i & 0xff);
    await expect(h.client.putFile('file_0001_000000000000', bytes, { kind: 'attachment' })).resolves.toMatchObject({ used: 300 });
    expect(h.calls.at(-1)!.path).toBe('/files/file_0001_000000000000?kind=attachment');
    expect(await h.client.getFile('file_0001_000000000000')).toEqual(bytes);
    expect((await h.client.listFiles('attachment')).files).toHaveLength(1);
    await h.client.deleteFile('file_0001_000000000000');
    await expect(h.client.deleteFile('file_0001_000000000000')).resolves.toBeUndefined();
    await expect(h.client.getFile('file_0001_000000000000')).rejects.toMatchObject({ status: 404, code: 'not_found' });
  });

  it('refuses an upload past the quota with the service’s code', async () => {
    h.devapi.settings.quotaBytes = 100;
    await expect(h.client.putFile('file_0002_000000000000', new Uint8Array(101))).rejects.toMatchObject({
      status: 413,
      code: 'storage_full',
    });
  });

  it('repeats a binary call once after a 401, and hands back the 401 when renewal fails', async () => {
    h.devapi.inject({ path: '/files/', status: 401 });
    await h.client.putFile('file_0003_000000000000', new Uint8Array(4));
    expect(refreshes(h)).toBe(1);
    h.devapi.inject({ path: '/files/', status: 401 });
    h.devapi.inject({ path: '/auth/refresh', status: 401 });
    const response = await h.client.authedFetch('GET', '/files/file_0003_000000000000', {});
    expect(response.status).toBe(401);
  });

  it('reports upload progress through the progress transport', async () => {
    const seen: [number, number][] = [];
    const client = new ApiClient({
      baseUrl: BASE,
      tokens: h.tokens,
      fetch: h.devapi.transport,
      xhr: async (method, url, headers, body, onProgress) => {
        expect(headers).not.toHaveProperty('content-length');
        onProgress(body.byteLength / 2, body.byteLength);
        onProgress(body.byteLength, body.byteLength);
        return h.devapi.transport(url, { method, headers, body: body as Uint8Array<ArrayBuffer> });
      },
    });
    await client.putFile('file_0004_000000000000', new Uint8Array(10), { kind: 'photo', share: undefined, photo: true, onProgress: (s, t) => seen.push([s, t]) });
    expect(seen).toEqual([
      [5, 10],
      [10, 10],
    ]);
    expect(h.devapi.state.files.file_0004_000000000000).toMatchObject({ kind: 'photo', photo: true });
  });

  it('gives an empty usage for a 204 or unparsable upload reply', async () => {
    const client = new ApiClient({ baseUrl: BASE, tokens: h.tokens, fetch: reply(204, null) });
    await expect(client.putFile('file_0005_000000000000', new Uint8Array(1))).resolves.toEqual({ used: 0, quota: 0 });
  });
});

describe('operations', () => {
  it('encodes identifiers in paths and builds queries in order', async () => {
    const h = harness(() => reply(204, null));
    h.tokens.set({ accessToken: 'a'.repeat(43), refreshToken: 'r'.repeat(43), accessExpiresAt: Date.now() + 3_600_000 });
    await h.client.setShareMemberRole('s/../x', 'u?1', 'viewer');
    await h.client.provideShareKey('share#1', 'a b', {});
    await h.client.deleteInbox('m/1', 'drop');
    await h.client.deleteInbox('m1');
    await h.client.putFile('f/1', new Uint8Array(1), { kind: 'photo', share: 's&1', photo: true });
    await h.client.listFiles('attachment', 'c=1&x');
    await h.client.campaigns('linux&x=1');
    expect(h.calls.map((c) => c.path)).toEqual([
      '/shares/s%2F..%2Fx/members/u%3F1',
      '/shares/share%231/members/a%20b/key',
      '/me/inbox/m%2F1?files=drop',
      '/me/inbox/m1',
      '/files/f%2F1?kind=photo&share=s%261&photo=1',
      '/files?kind=attachment&cursor=c%3D1%26x',
      '/campaigns?platform=linux%26x%3D1',
    ]);
    expect(h.client.authStartUrl('google', 'quorvane://auth', 'abc')).toBe(`${BASE}/auth/google/start?redirect_uri=quorvane%3A%2F%2Fauth&code_challenge=abc`);
  });

  it('clears the tokens on sign-out even when the service cannot be reached', async () => {
    const h = harness();
    await signIn(h);
    h.devapi.inject({ path: '/auth/logout', drop: true });
    await h.client.signOut();
    expect(h.tokens.get()).toBeNull();
  });

  it('uploads an avatar without renewing and reports failures with the body’s code', async () => {
    const h = harness();
    await expect(h.client.uploadAvatar(new Uint8Array(3), 'image/jpeg')).rejects.toMatchObject({
      status: 401,
      message: 'Sign in first',
    });
    await signIn(h);
    const user = await h.client.uploadAvatar(new Uint8Array([0xff, 0xd8, 0xff]), 'image/jpeg');
    expect(user.avatarUrl).toMatch(/^http:\/\/devapi\.test\/avatars\//);
    await expect(h.client.uploadAvatar(new Uint8Array(3), 'text/html')).rejects.toMatchObject({
      status: 415,
      code: 'unsupported_type',
    });
    h.devapi.inject({ path: '/me/avatar', status: 401 });
    await expect(h.client.uploadAvatar(new Uint8Array(3), 'image/png')).rejects.toMatchObject({ status: 401 });
    expect(refreshes(h)).toBe(0);
  });

  it('fetches a calendar feed as text and does not repeat it after a 401', async () => {
    const h = harness();
    await signIn(h);
    h.devapi.state.feeds['https://example.com/a.ics'] = 'BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n';
    await expect(h.client.calendarFeed('https://example.com/a.ics')).resolves.toMatch(/^BEGIN:VCALENDAR/);
    expect(h.calls.at(-1)!.headers.get('accept')).toBe('text/calendar');
    h.devapi.inject({ path: '/calendar/feed', status: 401, retryAfter: '5' });
    const error = await h.client.calendarFeed('https://example.com/a.ics').catch((e: unknown) => e);
    expect(error).toMatchObject({ status: 401 });
    expect((error as ApiError).retryAfterMs).toBeUndefined();
    expect(refreshes(h)).toBe(0);
  });

  it.each<[string, string, object]>([
    ['an unknown link (nothing outside is reached)', 'https://nowhere.test/a.ics', { status: 404, code: 'not_found' }],
    ['a link its server answers 404 for', 'https://gone.test/a.ics', { status: 404, code: 'not_found' }],
    ['a link its server fails on', 'webcal://down.test/a.ics', { status: 502, code: 'feed_unavailable', message: "The calendar's server answered 503." }],
    ['a file link', 'file:///etc/passwd', { status: 400, code: 'bad_url' }],
    ['a javascript link', 'javascript:alert(1)', { status: 400, code: 'bad_url' }],
    ['no link at all', 'calendar', { status: 400, code: 'bad_url' }],
  ])('refuses %s with the service error', async (_name, url, expected) => {
    const h = harness();
    await signIn(h);
    Object.assign(h.devapi.state.feeds, { 'https://gone.test/a.ics': { status: 404 }, 'webcal://down.test/a.ics': { status: 503 }, 'file:///etc/passwd': 'BEGIN:VCALENDAR' });
    await expect(h.client.calendarFeed(url)).rejects.toMatchObject(expected);
  });

  it('answers a registered body that is no calendar as it is; the page judges it', async () => {
    const h = harness();
    await signIn(h);
    h.devapi.state.feeds['http://page.test/'] = '<html>Moved</html>';
    await expect(h.client.calendarFeed('http://page.test/')).resolves.toBe('<html>Moved</html>');
  });
});

describe('the application’s client', () => {
  it('forgets the remembered user and tells the session when the service ends it', async () => {
    const devapi = createDevApi();
    vi.stubGlobal('fetch', (url: string, init: RequestInit) => devapi.transport(url, init));
    const heard = vi.fn();
    const stop = onSignedOut(heard);
    try {
      localStorage.setItem(USER_KEY, '{"id":"u_1"}');
      tokenStore.set({ accessToken: 'a'.repeat(43), refreshToken: 'r'.repeat(43), accessExpiresAt: 0 });
      await expect(api.me()).rejects.toMatchObject({ status: 401 });
      expect(localStorage.getItem(USER_KEY)).toBeNull();
      expect(tokenStore.get()).toBeNull();
      expect(heard).toHaveBeenCalledTimes(1);
    } finally {
      stop();
      vi.unstubAllGlobals();
      localStorage.clear();
    }
  });
});
