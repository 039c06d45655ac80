import { pkceChallenge } from '../web/sync';
import type { Ctx, Route } from './core';
import { EMAIL_FORM, findOrCreateUser, issueSession, rotateSession, signedIn, token, tokensOf, userView } from './core';
import { bad, escapeHtml, HttpError, json, noContent, readJson, text } from './http';
import type { UserRecord } from './state';
import { randomInt } from 'node:crypto';

const PROVIDERS = new Set(['google', 'apple']);
const EMAIL_CODE_TTL_MS = 10 * 60_000;
const EMAIL_CODE_TRIES = 5;
const AUTH_CODE_TTL_MS = 5 * 60_000;

// Where a sign-in code may be sent: the program's own scheme, or a page's callback on this
// machine. Any other address would hand the code to whoever named it.
function allowedRedirect(uri: string): boolean {
  if (uri === 'quorvane://auth') return true;
  let url: URL;
  try {
    url = new URL(uri);
  } catch {
    return false;
  }
  const loopback = ['127.0.0.1', 'localhost', '[::1]'].includes(url.hostname);
  const pageOrigin = url.protocol === 'quorvane-app:' && url.host === 'localhost';
  const web = (url.protocol === 'http:' || url.protocol === 'https:') && loopback;
  return (pageOrigin || web) && url.pathname === '/auth/callback' && url.search === '' && url.hash === '';
}

function browserStart(ctx: Ctx) {
  const provider = ctx.params.provider!;
  if (!PROVIDERS.has(provider)) throw bad('unknown_provider', 'That sign-in provider is not offered.');
  const redirectUri = ctx.url.searchParams.get('redirect_uri') ?? '';
  const challenge = ctx.url.searchParams.get('code_challenge') ?? '';
  if (!allowedRedirect(redirectUri)) throw bad('bad_redirect', 'That return address is not allowed.');
  // Codes are only ever issued against a PKCE challenge: a code seen on the way back is useless
  // without the verifier that stayed on the device that started.
  if (!/^[A-Za-z0-9_-]{43}$/.test(challenge)) throw bad('bad_challenge', 'A PKCE challenge is required.');
  return { provider, redirectUri, challenge };
}

function startPage(ctx: Ctx): Response {
  const { provider, redirectUri, challenge } = browserStart(ctx);
  const name = provider === 'google' ? 'Google' : 'Apple';
  const html = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Sign in with ${name} (development)</title>
<style>body{font:15px system-ui,sans-serif;max-width:24rem;margin:4rem auto;padding:0 1rem}
label,input,button{display:block;width:100%;box-sizing:border-box}input,button{padding:.5rem;margin:.4rem 0 1rem}</style>
</head><body>
<h1>Sign in with ${name}</h1>
<p>Development sign-in: any address signs in as that account.</p>
<form method="get" action="/auth/${escapeHtml(provider)}/authorize">
<input type="hidden" name="redirect_uri" value="${escapeHtml(redirectUri)}">
<input type="hidden" name="code_challenge" value="${escapeHtml(challenge)}">
<label for="email">E-mail</label>
<input id="email" name="email" type="email" value="dev@example.com" required>
<button type="submit">Continue</button>
</form></body></html>`;
  return new Response(html, {
    status: 200,
    headers: {
      'content-type': 'text/html; charset=utf-8',
      'content-security-policy': "default-src 'none'; style-src 'unsafe-inline'",
    },
  });
}

/** The answer to a finished sign-in: a new session, begun by `method` from this request's user agent. */
function signedInAnswer(ctx: Ctx, user: UserRecord, method: string): Response {
  const session = issueSession(ctx.core, user.id, { method, userAgent: ctx.request.headers.get('user-agent') });
  return json({ tokens: tokensOf(session), user: userView(ctx, user) });
}

function authorize(ctx: Ctx): Response {
  const { provider, redirectUri, challenge } = browserStart(ctx);
  const email = (ctx.url.searchParams.get('email') ?? '').trim();
  if (!EMAIL_FORM.test(email) || email.length > 254) throw bad('invalid_email', 'That e-mail address is not valid.');
  const user = findOrCreateUser(ctx.core, email);
  const code = token();
  ctx.core.state.authCodes[code] = {
    userId: user.id,
    provider,
    challenge,
    redirectUri,
    expiresAt: ctx.core.now() + AUTH_CODE_TTL_MS,
  };
  ctx.core.changed();
  const target = `${redirectUri}?${new URLSearchParams({ code })}`;
  return new Response(null, { status: 302, headers: { location: target } });
}

async function exchange(ctx: Ctx): Promise<Response> {
  const body = await readJson(ctx.request);
  const code = text(body.code, 'code', 200);
  const pending = ctx.core.state.authCodes[code];
  // Single use whatever the outcome, so a guessed or stolen code gets one try.
  delete ctx.core.state.authCodes[code];
  ctx.core.changed();
  if (!pending || pending.expiresAt <= ctx.core.now()) throw bad('invalid_code', 'That sign-in code is not valid.');
  const verifier = body.codeVerifier;
  if (typeof verifier !== 'string' || pkceChallenge(verifier) !== pending.challenge) {
    throw bad('invalid_verifier', 'That sign-in was not started here.');
  }
  const user = ctx.core.state.users[pending.userId];
  if (!user) throw bad('invalid_code', 'That sign-in code is not valid.');
  return signedInAnswer(ctx, user, pending.provider ?? 'google');
}

async function emailStart(ctx: Ctx): Promise<Response> {
  const body = await readJson(ctx.request);
  const email = typeof body.email === 'string' ? body.email.trim().toLowerCase() : '';
  if (!EMAIL_FORM.test(email) || email.length > 254) throw bad('invalid_email', 'That e-mail address is not valid.');
  const code = String(randomInt(0, 1_000_000)).padStart(6, '0');
  ctx.core.state.emailCodes[email] = { code, expiresAt: ctx.core.now() + EMAIL_CODE_TTL_MS, tries: 0 };
  ctx.core.changed();
  return json({ devCode: code });
}

async function emailVerify(ctx: Ctx): Promise<Response> {
  const body = await readJson(ctx.request);
  const email = typeof body.email === 'string' ? body.email.trim().toLowerCase() : '';
  const code = typeof body.code === 'string' ? body.code : '';
  const pending = ctx.core.state.emailCodes[email];
  if (!pending || pending.expiresAt <= ctx.core.now()) {
    throw bad('code_expired', 'That code has expired. Ask for a new one.');
  }
  if (pending.code !== code) {
    pending.tries += 1;
    if (pending.tries >= EMAIL_CODE_TRIES) delete ctx.core.state.emailCodes[email];
    ctx.core.changed();
    throw bad('invalid_code', 'That code is not right.');
  }
  delete ctx.core.state.emailCodes[email];
  const user = findOrCreateUser(ctx.core, email);
  return signedInAnswer(ctx, user, 'email');
}

async function refresh(ctx: Ctx): Promise<Response> {
  const body = await readJson(ctx.request);
  if (typeof body.refreshToken !== 'string' || body.refreshToken === '') {
    throw bad('bad_request', 'refreshToken is required.');
  }
  const session = Object.values(ctx.core.state.sessions).find((s) => s.refreshToken === body.refreshToken);
  if (!session || session.refreshExpiresAt <= ctx.core.now() || !ctx.core.state.users[session.userId]) {
    throw new HttpError(401, 'invalid_refresh_token', 'This session has ended. Sign in again.');
  }
  rotateSession(ctx.core, session);
  return json(tokensOf(session));
}

async function logout(ctx: Ctx): Promise<Response> {
  const body = await readJson(ctx.request);
  const sessions = ctx.core.state.sessions;
  for (const s of Object.values(sessions)) if (s.refreshToken === body.refreshToken) delete sessions[s.id];
  ctx.core.changed();
  return noContent();
}

function revokeOthers(ctx: Ctx): Response {
  const { session } = signedIn(ctx);
  const sessions = ctx.core.state.sessions;
  for (const s of Object.values(sessions)) if (s.userId === session.userId && s.id !== session.id) delete sessions[s.id];
  rotateSession(ctx.core, session);
  return json(tokensOf(session));
}

export const authRoutes: Route[] = [
  ['GET', '/auth/:provider/start', startPage],
  ['GET', '/auth/:provider/authorize', authorize],
  ['POST', '/auth/exchange', exchange],
  ['POST', '/auth/email/start', emailStart],
  ['POST', '/auth/email/verify', emailVerify],
  ['POST', '/auth/refresh', refresh],
  ['POST', '/auth/logout', logout],
  ['POST', '/auth/revoke-others', revokeOthers],
];
