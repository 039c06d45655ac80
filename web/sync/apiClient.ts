import { getLocale, t } from '../i18n';
import { ApiError, apiErrorFrom, apiErrorFromResponse, networkError, notSignedIn, parseJsonText } from './apiError';
import { FEED_LIMITS, FILE_LIMITS, JSON_LIMITS, boundedRequest } from './bounded';
import type { ReadLimits, Transport } from './bounded';
import { unfoldedFeedText } from './feedText';
import type { SessionTokens, TokenStore } from './tokens';
import { validTokens } from './tokens';
import type { AuthResult, FilePutOptions, StorageUsage, SyncRequest, SyncResponse, User } from './types';
import type { UploadProgress, XhrTransport } from './xhr';
import { xhrRequest } from './xhr';

export type { Transport };

/** How long and how much each kind of call may read: JSON answers, files, calendar feeds. */
export interface ClientLimits {
  readonly json: ReadLimits;
  readonly file: ReadLimits;
  readonly feed: ReadLimits;
}

export interface ApiClientOptions {
  baseUrl: string;
  tokens: TokenStore;
  /** The platform's fetch unless given. */
  fetch?: Transport;
  /** Upload transport that reports progress; the platform's XMLHttpRequest unless given or null. */
  xhr?: XhrTransport | null;
  onSignedOut?: () => void;
  /** The limits of each kind of call; the standard ones unless given. */
  limits?: Partial<ClientLimits>;
}

type Method = 'GET' | 'POST' | 'PUT' | 'DELETE';

// Renew ahead of expiry so a call never leaves with a token that dies on the way.
const RENEW_AHEAD_MS = 30_000;

const enc = encodeURIComponent;

function withQuery(path: string, params: Record<string, string | undefined>): string {
  const query = new URLSearchParams();
  for (const [name, value] of Object.entries(params)) if (value !== undefined) query.append(name, value);
  const text = query.toString();
  return text ? `${path}?${text}` : path;
}

async function readJson(response: Response): Promise<unknown> {
  if (response.status === 204) return undefined;
  return parseJsonText(await response.text());
}

export class ApiClient {
  readonly baseUrl: string;
  private readonly tokens: TokenStore;
  private readonly transport: Transport;
  private readonly xhr: XhrTransport | null;
  private readonly onSignedOut: (() => void) | undefined;
  private readonly limits: ClientLimits;
  private renewal: Promise<SessionTokens | null> | null = null;

  constructor(options: ApiClientOptions) {
    this.baseUrl = options.baseUrl.replace(/\/+$/, '');
    this.tokens = options.tokens;
    this.transport = options.fetch ?? ((url, init) => globalThis.fetch(url, init));
    const platformXhr = typeof XMLHttpRequest === 'undefined' || options.fetch ? null : xhrRequest;
    this.xhr = options.xhr === undefined ? platformXhr : options.xhr;
    this.onSignedOut = options.onSignedOut;
    this.limits = { json: JSON_LIMITS, file: FILE_LIMITS, feed: FEED_LIMITS, ...options.limits };
  }

  /** One request, its whole answer read within the limits of its kind. */
  private send(url: string, init: RequestInit, kind: keyof ClientLimits): Promise<Response> {
    return boundedRequest(this.transport, url, init, this.limits[kind]);
  }

  // ---- request primitives -------------------------------------------------------------------

  async raw<T = unknown>(method: Method, path: string, body?: unknown, token?: string): Promise<T> {
    const headers: Record<string, string> = {
      accept: 'application/json',
      'x-quorvane-language': getLocale(),
    };
    if (body !== undefined) headers['content-type'] = 'application/json';
    if (token !== undefined) headers.authorization = `Bearer ${token}`;
    let response: Response;
    try {
      response = await this.send(
        this.baseUrl + path,
        {
          method,
          headers,
          body: body === undefined ? undefined : JSON.stringify(body),
        },
        'json',
      );
    } catch (e) {
      throw networkError(e);
    }
    let parsed: unknown;
    try {
      parsed = await readJson(response);
    } catch (e) {
      throw networkError(e);
    }
    if (!response.ok) throw apiErrorFrom(response, parsed);
    return parsed as T;
  }

  async authed<T = unknown>(method: Method, path: string, body?: unknown): Promise<T> {
    const tokens = await this.usableTokens();
    try {
      return await this.raw<T>(method, path, body, tokens.accessToken);
    } catch (e) {
      if (!(e instanceof ApiError) || e.status !== 401) throw e;
      const renewed = await this.renewAfterRejection(tokens);
      if (!renewed) throw e;
      return this.raw<T>(method, path, body, renewed.accessToken);
    }
  }

  maybeAuthed<T = unknown>(method: Method, path: string, body?: unknown): Promise<T> {
    return this.isSignedIn() ? this.authed<T>(method, path, body) : this.raw<T>(method, path, body);
  }

  /** The binary variant: the raw response comes back, a 401 after one renewal included. */
  async authedFetch(method: Method, path: string, headers: Record<string, string>, body?: Uint8Array, onProgress?: UploadProgress): Promise<Response> {
    const tokens = await this.usableTokens();
    const send = async (token: string): Promise<Response> => {
      const all: Record<string, string> = { ...headers, authorization: `Bearer ${token}` };
      try {
        if (onProgress && body && this.xhr) {
          // The platform computes the length of a progress upload itself and refuses one set by hand.
          const { 'content-length': _length, ...rest } = all;
          return await this.xhr(method, this.baseUrl + path, rest, body, onProgress, this.limits.file);
        }
        return await this.send(this.baseUrl + path, { method, headers: all, body: body as Uint8Array<ArrayBuffer> | undefined }, 'file');
      } catch (e) {
        throw networkError(e);
      }
    };
    const first = await send(tokens.accessToken);
    if (first.status !== 401) return first;
    const renewed = await this.renewAfterRejection(tokens);
    if (!renewed) return first;
    await first.body?.cancel();
    return send(renewed.accessToken);
  }

  /** Single flight: every caller during a renewal shares its one POST /auth/refresh. */
  refresh(): Promise<SessionTokens | null> {
    if (this.renewal) return this.renewal;
    const run = (async (): Promise<SessionTokens | null> => {
      const tokens = this.tokens.get();
      if (!tokens) return null;
      try {
        const next = await this.raw('POST', '/auth/refresh', { refreshToken: tokens.refreshToken });
        if (!validTokens(next)) return null;
        this.tokens.set(next);
        return next;
      } catch (e) {
        if (e instanceof ApiError && (e.status === 401 || e.status === 400)) {
          this.tokens.set(null);
          this.onSignedOut?.();
          return null;
        }
        throw e;
      }
    })();
    const shared = run.finally(() => {
      if (this.renewal === shared) this.renewal = null;
    });
    this.renewal = shared;
    return shared;
  }

  isSignedIn(): boolean {
    return this.tokens.get() !== null;
  }

  private async usableTokens(): Promise<SessionTokens> {
    const tokens = this.tokens.get();
    if (!tokens) throw notSignedIn();
    if (tokens.accessExpiresAt - Date.now() < RENEW_AHEAD_MS) return (await this.refresh()) ?? tokens;
    return tokens;
  }

  // A call refused with a token that another call has already replaced only needs the new one;
  // renewing again would spend the rotated refresh token twice.
  private renewAfterRejection(used: SessionTokens): Promise<SessionTokens | null> {
    const current = this.tokens.get();
    if (current && current.accessToken !== used.accessToken) return Promise.resolve(current);
    return this.refresh();
  }

  private storeAuth(result: AuthResult): AuthResult {
    if (validTokens(result?.tokens)) this.tokens.set(result.tokens);
    return result;
  }

  // ---- sign-in and account --------------------------------------------------------------------

  authStartUrl(provider: string, redirectUri: string, codeChallenge?: string): string {
    return (
      this.baseUrl +
      withQuery(`/auth/${enc(provider)}/start`, {
        redirect_uri: redirectUri,
        code_challenge: codeChallenge,
      })
    );
  }

  async exchangeCode(code: string, codeVerifier?: string): Promise<AuthResult> {
    const body = codeVerifier === undefined ? { code } : { code, codeVerifier };
    return this.storeAuth(await this.raw<AuthResult>('POST', '/auth/exchange', body));
  }

  emailStart(email: string): Promise<{ devCode?: string }> {
    return this.raw('POST', '/auth/email/start', { email });
  }

  async emailVerify(email: string, code: string): Promise<AuthResult> {
    return this.storeAuth(await this.raw<AuthResult>('POST', '/auth/email/verify', { email, code }));
  }

  async signOutOtherDevices(): Promise<SessionTokens> {
    const tokens = await this.authed<SessionTokens>('POST', '/auth/revoke-others');
    if (validTokens(tokens)) this.tokens.set(tokens);
    return tokens;
  }

  async signOut(): Promise<void> {
    const tokens = this.tokens.get();
    try {
      if (tokens) await this.raw('POST', '/auth/logout', { refreshToken: tokens.refreshToken });
    } catch {
      // Signing out locally must not depend on reaching the service.
    } finally {
      this.tokens.set(null);
    }
  }

  me(): Promise<User> {
    return this.authed('GET', '/me');
  }

  async deleteAccount(): Promise<void> {
    await this.authed('DELETE', '/me');
    this.tokens.set(null);
  }

  /** Its own request: the bytes go as they are, and a rejected token is not renewed. */
  async uploadAvatar(bytes: Uint8Array, type: string): Promise<User> {
    const tokens = this.tokens.get();
    if (!tokens) throw notSignedIn(t('api.signInFirst'));
    let response: Response;
    try {
      response = await this.send(
        `${this.baseUrl}/me/avatar`,
        {
          method: 'PUT',
          headers: { authorization: `Bearer ${tokens.accessToken}`, 'content-type': type },
          body: bytes as Uint8Array<ArrayBuffer>,
        },
        'json',
      );
    } catch (e) {
      throw networkError(e);
    }
    const body = parseJsonText(await response.text());
    if (!response.ok) throw apiErrorFrom(response, body, { retryAfter: false, code: 'error' });
    return body as User;
  }

  deleteAvatar(): Promise<User> {
    return this.authed('DELETE', '/me/avatar');
  }

  receipt(): Promise<unknown> {
    return this.authed('GET', '/me/receipt');
  }

  // ---- sync and keys ----------------------------------------------------------------------------

  sync(request: SyncRequest): Promise<SyncResponse> {
    return this.authed('POST', '/sync', request);
  }

  config(): Promise<{ escrowPublicKey?: string | null; escrowKeyId?: string | null; [field: string]: unknown }> {
    return this.raw('GET', '/config');
  }

  unlockKeys(): Promise<{ keys: unknown; dataKey?: string; shareKeys?: unknown; needsProof?: boolean }> {
    return this.authed('POST', '/me/keys/unlock');
  }

  putKeys(body: { keys: unknown; proof: unknown; proofKey?: string; dataKey?: string }): Promise<{ keys: unknown }> {
    return this.authed('PUT', '/me/keys', body);
  }

  async postKeyProof(proofKey: string): Promise<void> {
    await this.authed('POST', '/me/keys/proof', { proofKey });
  }

  async putShareKeys(keys: unknown): Promise<{ shareKeys?: unknown }> {
    return (await this.authed<{ shareKeys?: unknown } | undefined>('PUT', '/me/keys/share', { keys })) ?? {};
  }

  // ---- shares -------------------------------------------------------------------------------------

  listShares(): Promise<{ shares: unknown[] }> {
    return this.authed('GET', '/shares');
  }

  createShare(body: unknown): Promise<unknown> {
    return this.authed('POST', '/shares', body);
  }

  inviteToShare(id: string, body: unknown): Promise<unknown> {
    return this.authed('POST', `/shares/${enc(id)}/invites`, body);
  }

  provideShareKey(id: string, member: string, body: unknown): Promise<unknown> {
    return this.authed('PUT', `/shares/${enc(id)}/members/${enc(member)}/key`, body);
  }

  setShareMemberRole(id: string, member: string, role: string): Promise<unknown> {
    return this.authed('PUT', `/shares/${enc(id)}/members/${enc(member)}`, { role });
  }

  removeShareMember(id: string, body: unknown): Promise<unknown> {
    return this.authed('POST', `/shares/${enc(id)}/members/remove`, body);
  }

  rotateShareKey(id: string, body: unknown): Promise<unknown> {
    return this.authed('POST', `/shares/${enc(id)}/rotate`, body);
  }

  acceptShare(id: string): Promise<unknown> {
    return this.authed('POST', `/shares/${enc(id)}/accept`);
  }

  declineShare(id: string): Promise<unknown> {
    return this.authed('POST', `/shares/${enc(id)}/decline`);
  }

  deleteShare(id: string): Promise<unknown> {
    return this.authed('DELETE', `/shares/${enc(id)}`);
  }

  // ---- files ---------------------------------------------------------------------------------------

  async putFile(id: string, bytes: Uint8Array, options: FilePutOptions = {}): Promise<StorageUsage> {
    const path = withQuery(`/files/${enc(id)}`, {
      kind: options.kind,
      share: options.share,
      photo: options.photo ? '1' : undefined,
    });
    const headers = { 'content-type': 'application/octet-stream', 'content-length': String(bytes.byteLength) };
    const response = await this.authedFetch('PUT', path, headers, bytes, options.onProgress);
    if (!response.ok) throw await apiErrorFromResponse(response);
    const body = await readJson(response).catch(() => null);
    if (typeof body !== 'object' || body === null) return { used: 0, quota: 0 };
    return body as StorageUsage;
  }

  async getFile(id: string): Promise<Uint8Array> {
    const response = await this.authedFetch('GET', `/files/${enc(id)}`, {});
    if (!response.ok) throw await apiErrorFromResponse(response);
    try {
      return new Uint8Array(await response.arrayBuffer());
    } catch (e) {
      throw networkError(e);
    }
  }

  /** A file the service no longer has is as deleted as one it removes now. */
  async deleteFile(id: string): Promise<void> {
    const response = await this.authedFetch('DELETE', `/files/${enc(id)}`, {});
    if (response.ok || response.status === 404) {
      await response.body?.cancel();
      return;
    }
    throw await apiErrorFromResponse(response);
  }

  async setFileScope(id: string, share: string | null): Promise<void> {
    await this.authed('POST', `/files/${enc(id)}/scope`, { share });
  }

  async markPhotos(ids: string[]): Promise<void> {
    await this.authed('POST', '/files/photos', { ids });
  }

  fileUsage(): Promise<StorageUsage> {
    return this.authed('GET', '/files/usage');
  }

  listFiles(kind: string, cursor?: string): Promise<{ files: unknown[]; next?: string | null }> {
    return this.authed('GET', withQuery('/files', { kind, cursor }));
  }

  /** The feed's text, fetched by the service; not repeated after a 401 and never back-off hinted. */
  async calendarFeed(url: string): Promise<string> {
    const tokens = await this.usableTokens();
    let response: Response;
    let text: string;
    try {
      response = await this.send(
        `${this.baseUrl}/calendar/feed`,
        {
          method: 'POST',
          headers: {
            authorization: `Bearer ${tokens.accessToken}`,
            accept: 'text/calendar',
            'content-type': 'application/json',
          },
          body: JSON.stringify({ url }),
        },
        'feed',
      );
      // Folded lines are joined as bytes: a fold may fall inside a character.
      const bytes = new Uint8Array(await response.arrayBuffer());
      text = response.ok ? unfoldedFeedText(bytes) : new TextDecoder().decode(bytes);
    } catch (e) {
      throw networkError(e);
    }
    if (!response.ok) throw apiErrorFrom(response, parseJsonText(text), { retryAfter: false });
    return text;
  }

  // ---- agents, inbox, news, ping ------------------------------------------------------------------

  async setAgentsOn(on: boolean): Promise<void> {
    await this.authed('PUT', '/me/agents', { on });
  }

  async takeAgentChanges(n: number): Promise<void> {
    await this.authed('POST', '/me/agents/changes', { n });
  }

  inbox(): Promise<{ messages: unknown[] }> {
    return this.authed('GET', '/me/inbox');
  }

  async deleteInbox(id: string, files: 'keep' | 'drop' = 'keep'): Promise<void> {
    await this.authed('DELETE', withQuery(`/me/inbox/${enc(id)}`, { files: files === 'drop' ? 'drop' : undefined }));
  }

  enableInbox(): Promise<unknown> {
    return this.authed('POST', '/me/inbox/address');
  }

  async disableInbox(): Promise<void> {
    await this.authed('DELETE', '/me/inbox/address');
  }

  campaigns(platform: string): Promise<{ campaigns: unknown[] }> {
    return this.raw('GET', withQuery('/campaigns', { platform }));
  }

  ping(body: unknown): Promise<{ campaigns?: unknown[] } | undefined> {
    return this.raw('POST', '/ping', body);
  }
}
