// @vitest-environment node
// The client against hostile servers on loopback: one that never answers, one that sends a byte
// at a time, one that never stops, one that announces gigabytes. Every call ends, with the reason
// the user is told, and the request is dropped rather than read on in the background.
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { ApiClient } from './apiClient';
import { ApiError } from './apiError';
import type { ReadLimits } from './bounded';
import { memoryTokenStore } from './tokens';

const LIMITS: ReadLimits = { totalMs: 1_500, idleMs: 500, maxBytes: 256 * 1024 };
// No hostile answer outlives this, whatever the client does.
const LIFE_MS = 10_000;
const CHUNK = Buffer.alloc(16 * 1024, 'x');

type Mode = 'hang' | 'trickle' | 'endless' | 'huge' | 'fine';

let server: Server;
let base = '';
// Each hostile answer, resolved when its connection is gone.
const closed = new Map<Mode, Promise<void>>();

function hostile(mode: Mode, res: ServerResponse): void {
  const life = setTimeout(() => res.destroy(), LIFE_MS);
  res.on('close', () => clearTimeout(life));
  if (mode === 'hang') return;
  if (mode === 'fine') return void res.writeHead(200, { 'content-type': 'application/json' }).end(JSON.stringify({ messages: [], text: 'BEGIN:VCALENDAR' }));
  if (mode === 'trickle') {
    res.writeHead(200, { 'content-type': 'text/calendar' });
    const drip = setInterval(() => res.write('B'), 100);
    return void res.on('close', () => clearInterval(drip));
  }
  res.writeHead(200, mode === 'huge' ? { 'content-length': String(5 * 1024 ** 3) } : {});
  const pour = () => {
    while (!res.destroyed && res.write(CHUNK));
  };
  res.on('drain', pour);
  pour();
}

beforeAll(async () => {
  server = createServer((req: IncomingMessage, res: ServerResponse) => {
    const mode = (new URL(req.url ?? '/', 'http://x').searchParams.get('mode') ?? req.headers['x-mode'] ?? 'fine') as Mode;
    closed.set(mode, new Promise((resolve) => res.on('close', resolve)));
    req.resume();
    hostile(mode, res);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterAll(async () => {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
});

/** A signed-in client whose every request asks the server for `mode`. */
function client(mode: Mode): ApiClient {
  const tokens = memoryTokenStore({ accessToken: 'a', refreshToken: 'r', accessExpiresAt: Date.now() + 3_600_000 });
  return new ApiClient({
    baseUrl: base,
    tokens,
    xhr: null,
    limits: { json: LIMITS, file: LIMITS, feed: LIMITS },
    fetch: (url, init) => globalThis.fetch(url, { ...init, headers: { ...(init.headers as Record<string, string>), 'x-mode': mode } }),
  });
}

const TIMED_OUT = 'No answer came in time, so it could not be fetched. Try again.';
const TOO_LARGE = 'The answer was larger than the program reads, so it could not be fetched.';

describe('every call to the service ends within its limits', () => {
  it.each<[string, Mode, (api: ApiClient) => Promise<unknown>, string]>([
    ['sign-in by e-mail, the service never answering', 'hang', (api) => api.emailStart('ada@example.com'), TIMED_OUT],
    ['the inbox, answered a byte at a time', 'trickle', (api) => api.inbox(), TIMED_OUT],
    ['a sync, answered without end', 'endless', (api) => api.sync({} as never), TOO_LARGE],
    ['a calendar feed that never answers', 'hang', (api) => api.calendarFeed('https://cal.example/a.ics'), TIMED_OUT],
    ['a calendar feed a byte at a time', 'trickle', (api) => api.calendarFeed('https://cal.example/a.ics'), TIMED_OUT],
    ['a calendar feed without end', 'endless', (api) => api.calendarFeed('https://cal.example/a.ics'), TOO_LARGE],
    ['a file announced as 5 GB', 'huge', (api) => api.getFile('file0000000000000001'), TOO_LARGE],
    ['a file that never comes', 'hang', (api) => api.getFile('file0000000000000001'), TIMED_OUT],
  ])('%s: told as could not be fetched, and the request dropped', async (_, mode, call, message) => {
    const failure = await call(client(mode)).then(
      () => null,
      (e: unknown) => e,
    );
    expect(failure).toBeInstanceOf(ApiError);
    expect(failure).toMatchObject({ status: 0, code: 'network', message });
    // The client let go of the connection: nothing keeps reading after the caller was told.
    await closed.get(mode);
  });

  it('an answer within the limits comes through whole', async () => {
    expect(await client('fine').inbox()).toEqual({ messages: [], text: 'BEGIN:VCALENDAR' });
    expect(await client('fine').calendarFeed('https://cal.example/a.ics')).toBe(JSON.stringify({ messages: [], text: 'BEGIN:VCALENDAR' }));
  });
});
