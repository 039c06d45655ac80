import { randomBytes, toB64url } from '../web/sync';
import { HttpError } from './http';
import type { DevState, SessionRecord, UserRecord } from './state';

/** Knobs a test or a developer may turn while the stand-in runs. */
export interface Settings {
  accessTtlMs: number;
  refreshTtlMs: number;
  /** A key change needs a sign-in this recent, else "reauth_required". */
  reauthWindowMs: number;
  /** Records per sync page (at most 500, the per-kind bound). */
  pageSize: number;
  quotaBytes: number;
  agentBudget: number;
  /** Added to the service clock that sync replies report. */
  clockSkewMs: number;
  /** Scopes whose next sync is told to start over. */
  forceResync: string[];
}

export const DEFAULT_SETTINGS: Settings = {
  accessTtlMs: 15 * 60_000,
  refreshTtlMs: 30 * 86_400_000,
  reauthWindowMs: 10 * 60_000,
  pageSize: 500,
  quotaBytes: 10 * 1024 ** 3,
  agentBudget: 300,
  clockSkewMs: 0,
  forceResync: [],
};

export interface Core {
  state: DevState;
  settings: Settings;
  now(): number;
  changed(): void;
}

export interface Ctx {
  core: Core;
  request: Request;
  url: URL;
  params: Record<string, string>;
}

export type Handler = (ctx: Ctx) => Promise<Response> | Response;
export type Route = readonly [method: string, pattern: string, handler: Handler];

export function token(): string {
  return toB64url(randomBytes(32));
}

/** An id of the entity-id form (8 to 64 characters of the base64url alphabet). */
export function newEntityId(prefix: string): string {
  return prefix + toB64url(randomBytes(12));
}

/** A new session; `via` is the sign-in method, kept on the user for the privacy receipt. */
export function issueSession(core: Core, userId: string, via: { readonly method: string; readonly userAgent: string | null }): SessionRecord {
  const now = core.now();
  const user = core.state.users[userId];
  if (user) user.signInMethods = [...new Set([...(user.signInMethods ?? []), via.method])];
  const session: SessionRecord = {
    id: token(),
    userId,
    accessToken: token(),
    accessExpiresAt: now + core.settings.accessTtlMs,
    refreshToken: token(),
    refreshExpiresAt: now + core.settings.refreshTtlMs,
    authAt: now,
    createdAt: now,
    userAgent: via.userAgent,
  };
  core.state.sessions[session.id] = session;
  core.changed();
  return session;
}

export function rotateSession(core: Core, session: SessionRecord): void {
  const now = core.now();
  session.accessToken = token();
  session.accessExpiresAt = now + core.settings.accessTtlMs;
  session.refreshToken = token();
  session.refreshExpiresAt = now + core.settings.refreshTtlMs;
  core.changed();
}

export function tokensOf(session: SessionRecord) {
  return {
    accessToken: session.accessToken,
    refreshToken: session.refreshToken,
    accessExpiresAt: session.accessExpiresAt,
  };
}

export interface Signed {
  session: SessionRecord;
  user: UserRecord;
}

/** The session behind the bearer token; every refusal is a 401 the client renews after. */
export function signedIn(ctx: Ctx): Signed {
  const header = ctx.request.headers.get('authorization') ?? '';
  const match = /^Bearer ([A-Za-z0-9_-]{16,128})$/.exec(header);
  if (!match) throw new HttpError(401, 'unauthorized', 'Sign in first.');
  const session = Object.values(ctx.core.state.sessions).find((s) => s.accessToken === match[1]);
  if (!session) throw new HttpError(401, 'unauthorized', 'This session has ended.');
  if (session.accessExpiresAt <= ctx.core.now()) throw new HttpError(401, 'token_expired', 'The session token expired.');
  const user = ctx.core.state.users[session.userId];
  if (!user) throw new HttpError(401, 'unauthorized', 'This account no longer exists.');
  session.lastUsedAt = ctx.core.now();
  return { session, user };
}

export function userView(ctx: Ctx, user: UserRecord) {
  return {
    id: user.id,
    email: user.email,
    name: user.name,
    avatarUrl: user.avatar ? `${ctx.url.origin}/avatars/${user.id}?v=${user.avatar.version}` : null,
    createdAt: user.createdAt,
    inboxAddress: user.inboxAddress,
    agentsOn: user.agentsOn,
  };
}

export function userByEmail(core: Core, email: string): UserRecord | undefined {
  const wanted = email.toLowerCase();
  return Object.values(core.state.users).find((u) => u.email === wanted);
}

export function findOrCreateUser(core: Core, email: string): UserRecord {
  const existing = userByEmail(core, email);
  if (existing) return existing;
  const user: UserRecord = {
    id: newEntityId('u_'),
    email: email.toLowerCase(),
    name: email.split('@')[0] ?? email,
    createdAt: core.now(),
    avatar: null,
    inboxAddress: null,
    agentsOn: false,
    agentChanges: 0,
    agentDay: '',
    reminderTargets: false,
  };
  core.state.users[user.id] = user;
  core.changed();
  return user;
}

export const EMAIL_FORM = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
