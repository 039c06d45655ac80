import { x25519 } from '@noble/curves/ed25519.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { fromB64url, randomBytes, toB64url } from '../web/sync';
import { accountRoutes } from './account';
import { agentRoutes } from './agents';
import { authRoutes } from './auth';
import { calendarFeedRoutes, isFeedFixture } from './calendarFeeds';
import { campaignMediaFrom, campaignRoutes } from './campaigns';
import type { Core, Ctx, Route, Settings } from './core';
import { DEFAULT_SETTINGS } from './core';
import { fileRoutes } from './files';
import { DropConnection, errorResponse, HttpError, isObject, json, noContent, readJson } from './http';
import { inboxRoutes } from './inbox';
import { keyRoutes } from './keys';
import { shareRoutes } from './shares';
import { emptyState, loadState, saveState } from './state';
import type { DevState } from './state';
import { syncRoutes } from './sync';
import { createMicrosoftStandIn } from './msgraph';
import { createUpdateServer } from './updates';
import type { UpdateRelease } from './updates';

/** A failure injected for tests: the next `times` matching requests fail or stall this way. */
export interface Fault {
  /** Request path prefix, e.g. "/sync" or "/auth/refresh". */
  path: string;
  method?: string;
  status?: number;
  error?: string;
  message?: string;
  /** Sent as the Retry-After header, verbatim. */
  retryAfter?: string;
  delayMs?: number;
  /** End the connection without an answer. */
  drop?: boolean;
  /** Carry the request out, but keep its answer back until `release`. */
  hold?: boolean;
  times?: number;
}

export interface DevApiOptions {
  now?: () => number;
  /** Keep the state in this JSON file between runs. */
  stateFile?: string;
  settings?: Partial<Settings>;
  /** Page origins allowed to call from a browser engine. */
  origins?: readonly string[];
  log?: (line: string) => void;
}

export interface DevApi {
  /** The whole service as a fetch handler: usable in-process by unit tests. */
  fetch(request: Request): Promise<Response>;
  /** `fetch` with the platform's signature, for a client's transport option. */
  transport(url: string, init?: RequestInit): Promise<Response>;
  readonly state: DevState;
  readonly settings: Settings;
  inject(fault: Fault): void;
  /** Lets every held answer go. */
  release(): void;
  clearFaults(): void;
  /** The update server's knob (also POST /__dev/updates). */
  configureUpdates(change: Partial<UpdateRelease>): UpdateRelease;
  reset(): void;
  /** Writes the state file now (it is otherwise written shortly after each change). */
  flush(): void;
}

export const PAGE_ORIGINS: readonly string[] = ['quorvane-app://localhost', 'http://127.0.0.1:5173', 'http://localhost:5173'];

/**
 * The stand-in's escrow key is fixed so that a test build can be made to accept it by its
 * fingerprint; it guards nothing but test data.
 */
export const STAND_IN_ESCROW_PRIVATE_KEY = 'SHJcfhik_XTQx3rwALAQLGaObIcLAACF1cqLYatykXI';

function freshState(): DevState {
  const privateKey = fromB64url(STAND_IN_ESCROW_PRIVATE_KEY);
  const publicKey = x25519.getPublicKey(privateKey);
  return emptyState(toB64url(randomBytes(32)), {
    publicKey: toB64url(publicKey),
    privateKey: toB64url(privateKey),
    keyId: toB64url(sha256(publicKey).slice(0, 8)),
  });
}

interface Compiled {
  method: string;
  parts: string[];
  handler: Route[2];
}

function compile(routes: Route[]): Compiled[] {
  return routes.map(([method, pattern, handler]) => ({ method, parts: pattern.split('/').slice(1), handler }));
}

function match(route: Compiled, parts: string[]): Record<string, string> | null {
  if (route.parts.length !== parts.length) return null;
  const params: Record<string, string> = {};
  for (let i = 0; i < parts.length; i++) {
    const want = route.parts[i]!;
    const got = parts[i]!;
    if (want.startsWith(':')) {
      try {
        params[want.slice(1)] = decodeURIComponent(got);
      } catch {
        return null;
      }
    } else if (want !== got) return null;
  }
  return params;
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

export function createDevApi(options: DevApiOptions = {}): DevApi {
  const now = options.now ?? Date.now;
  const origins = new Set(options.origins ?? PAGE_ORIGINS);
  const settings: Settings = { ...DEFAULT_SETTINGS, forceResync: [], ...options.settings };
  let state = (options.stateFile && loadState(options.stateFile)) || freshState();
  let faults: (Fault & { times: number })[] = [];
  let held: (() => void)[] = [];
  let saveTimer: ReturnType<typeof setTimeout> | null = null;

  const flush = () => {
    if (saveTimer) clearTimeout(saveTimer);
    saveTimer = null;
    if (options.stateFile) saveState(options.stateFile, state);
  };
  const core: Core = {
    get state() {
      return state;
    },
    settings,
    now,
    changed() {
      if (!options.stateFile || saveTimer) return;
      saveTimer = setTimeout(flush, 200);
      saveTimer.unref?.();
    },
  };

  const updates = createUpdateServer();
  const microsoft = createMicrosoftStandIn();
  const control: Route[] = [
    [
      'POST',
      '/__dev/faults',
      async (ctx) => {
        const body = await readJson(ctx.request);
        if (typeof body.path !== 'string') throw new HttpError(400, 'bad_fault', 'path is required.');
        api.inject(body as unknown as Fault);
        return noContent();
      },
    ],
    ['DELETE', '/__dev/faults', () => (api.clearFaults(), noContent())],
    ['POST', '/__dev/reset', () => (api.reset(), noContent())],
    [
      'POST',
      '/__dev/settings',
      async (ctx) => {
        const body = await readJson(ctx.request);
        for (const [name, value] of Object.entries(body)) {
          if (name in settings && typeof value === typeof settings[name as keyof Settings]) {
            (settings as unknown as Record<string, unknown>)[name] = value;
          }
        }
        return json(settings);
      },
    ],
    [
      'POST',
      '/__dev/users/:id',
      async (ctx) => {
        const user = state.users[ctx.params.id!];
        if (!user) throw new HttpError(404, 'not_found', 'No such user.');
        const body = await readJson(ctx.request);
        if (typeof body.reminderTargets === 'boolean') user.reminderTargets = body.reminderTargets;
        core.changed();
        return json(user);
      },
    ],
    [
      'POST',
      '/__dev/content',
      async (ctx) => {
        const body = await readJson(ctx.request);
        if (Array.isArray(body.campaigns)) state.campaigns = body.campaigns;
        if (isObject(body.media)) state.campaignMedia = campaignMediaFrom(body.media);
        if (isObject(body.feeds)) {
          for (const [url, answer] of Object.entries(body.feeds)) if (isFeedFixture(answer)) state.feeds[url] = answer;
        }
        core.changed();
        return noContent();
      },
    ],
  ];
  const routes = compile([
    ...control,
    ...authRoutes,
    ...accountRoutes,
    ...keyRoutes,
    ...syncRoutes,
    ...shareRoutes,
    ...fileRoutes,
    ...agentRoutes,
    ...inboxRoutes,
    ...campaignRoutes,
    ...updates.routes,
    ...calendarFeedRoutes,
    ...microsoft.routes,
  ]);

  function cors(request: Request): Record<string, string> {
    const origin = request.headers.get('origin');
    if (!origin || !origins.has(origin)) return {};
    return {
      'access-control-allow-origin': origin,
      'access-control-expose-headers': 'Retry-After',
      vary: 'Origin',
    };
  }

  function takeFault(method: string, path: string) {
    const i = faults.findIndex((f) => path.startsWith(f.path) && (!f.method || f.method === method));
    if (i < 0) return null;
    const fault = faults[i]!;
    fault.times -= 1;
    if (fault.times <= 0) faults.splice(i, 1);
    return fault;
  }

  async function route(request: Request, url: URL): Promise<Response> {
    const method = request.method.toUpperCase();
    const parts = url.pathname.split('/').slice(1);
    let pathKnown = false;
    for (const r of routes) {
      const params = match(r, parts);
      if (!params) continue;
      pathKnown = true;
      if (r.method !== method) continue;
      const ctx: Ctx = { core, request, url, params };
      return r.handler(ctx);
    }
    return pathKnown ? errorResponse(405, 'method_not_allowed', 'That method is not allowed here.') : errorResponse(404, 'not_found', 'Not found.');
  }

  async function handle(request: Request): Promise<Response> {
    const url = new URL(request.url);
    const method = request.method.toUpperCase();
    const allow = cors(request);
    if (method === 'OPTIONS') {
      return new Response(null, {
        status: 204,
        headers: {
          ...allow,
          ...(allow['access-control-allow-origin']
            ? {
                'access-control-allow-methods': 'GET, POST, PUT, DELETE',
                'access-control-allow-headers': 'authorization, content-type, accept, x-quorvane-language, prefer',
                'access-control-max-age': '600',
              }
            : {}),
        },
      });
    }
    let response: Response;
    try {
      const fault = url.pathname.startsWith('/__dev/') ? null : takeFault(method, url.pathname);
      if (fault?.delayMs) await sleep(fault.delayMs);
      if (fault?.drop) throw new DropConnection();
      if (fault?.status) {
        const status = fault.status;
        response = errorResponse(status, fault.error ?? `http_${status}`, fault.message ?? 'Injected failure.', {
          ...(fault.retryAfter !== undefined ? { 'retry-after': fault.retryAfter } : {}),
        });
      } else {
        response = await route(request, url);
      }
      if (fault?.hold) await new Promise<void>((resolve) => held.push(resolve));
    } catch (e) {
      if (e instanceof DropConnection) throw e;
      if (e instanceof HttpError) {
        response = errorResponse(e.status, e.code, e.message, e.headers, e.details);
      } else {
        options.log?.(`devapi: ${method} ${url.pathname} failed: ${e instanceof Error ? e.stack : String(e)}`);
        response = errorResponse(500, 'internal', 'The development service failed.');
      }
    }
    options.log?.(`${method} ${url.pathname} ${response.status}`);
    for (const [name, value] of Object.entries(allow)) response.headers.set(name, value);
    return response;
  }

  const api: DevApi = {
    fetch: handle,
    async transport(url, init) {
      try {
        return await handle(new Request(url, init));
      } catch (e) {
        // In-process, a dropped connection looks to the caller exactly as the platform's does.
        if (e instanceof DropConnection) throw new TypeError('fetch failed', { cause: e });
        throw e;
      }
    },
    get state() {
      return state;
    },
    settings,
    inject(fault) {
      faults.push({ ...fault, times: fault.times ?? 1 });
    },
    release() {
      const waiting = held;
      held = [];
      for (const resolve of waiting) resolve();
    },
    clearFaults() {
      faults = [];
    },
    configureUpdates: updates.configure,
    reset() {
      faults = [];
      updates.reset();
      microsoft.reset();
      state = freshState();
      Object.assign(settings, DEFAULT_SETTINGS, { forceResync: [] }, options.settings);
      core.changed();
    },
    flush,
  };
  return api;
}
