import { isValidId } from '../web/model';
import { randomBytes, toB64url } from '../web/sync';
import type { Ctx, Route } from './core';
import { signedIn, userView } from './core';
import { bad, HttpError, isObject, json, noContent, notFound, readJson } from './http';

const PLATFORMS = new Set(['linux', 'mac', 'windows', 'web', 'ios', 'android']);
const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/i;

async function setAgentsOn(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const body = await readJson(ctx.request);
  if (typeof body.on !== 'boolean') throw bad('bad_request', 'on must be true or false.');
  user.agentsOn = body.on;
  ctx.core.changed();
  return noContent();
}

/** Agent changes draw on a daily budget; past it the service answers 429 until the next UTC day. */
async function takeAgentChanges(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const body = await readJson(ctx.request);
  const n = body.n;
  if (typeof n !== 'number' || !Number.isInteger(n) || n < 1 || n > 1000) throw bad('bad_request', 'n must be 1 to 1000.');
  const now = ctx.core.now();
  const day = new Date(now).toISOString().slice(0, 10);
  if (user.agentDay !== day) {
    user.agentDay = day;
    user.agentChanges = 0;
  }
  if (user.agentChanges + n > ctx.core.settings.agentBudget) {
    const untilMidnight = Math.ceil((Date.parse(`${day}T00:00:00Z`) + 86_400_000 - now) / 1000);
    throw new HttpError(429, 'agent_budget', 'Agents have made all the changes allowed today.', {
      'retry-after': String(untilMidnight),
    });
  }
  user.agentChanges += n;
  ctx.core.changed();
  return noContent();
}

function inbox(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const messages = (ctx.core.state.inbox[user.id] ?? []).map((m) => ({ id: m.id, envelope: m.envelope }));
  return json({ messages });
}

function deleteInbox(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const mails = ctx.core.state.inbox[user.id] ?? [];
  const mail = mails.find((m) => m.id === ctx.params.id);
  if (!mail) throw notFound('No such mail.');
  ctx.core.state.inbox[user.id] = mails.filter((m) => m !== mail);
  if (ctx.url.searchParams.get('files') === 'drop') {
    for (const id of mail.files) if (ctx.core.state.files[id]?.ownerId === user.id) delete ctx.core.state.files[id];
  }
  ctx.core.changed();
  return noContent();
}

function enableInbox(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  user.inboxAddress = `${toB64url(randomBytes(9)).toLowerCase().replace(/[^a-z0-9]/g, 'x')}@in.quorvane.test`;
  ctx.core.changed();
  return json({ address: user.inboxAddress, user: userView(ctx, user) });
}

function disableInbox(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  user.inboxAddress = null;
  ctx.core.changed();
  return noContent();
}

function campaigns(ctx: Ctx): Response {
  const platform = ctx.url.searchParams.get('platform') ?? '';
  if (!PLATFORMS.has(platform)) throw bad('bad_platform', 'Unknown platform.');
  return json({ campaigns: ctx.core.state.campaigns });
}

/** Counted, never stored per installation: the ping is anonymous. */
async function ping(ctx: Ctx): Promise<Response> {
  const body = await readJson(ctx.request);
  if (typeof body.install !== 'string' || !UUID_V4.test(body.install)) throw bad('bad_ping', 'install must be a UUID.');
  if (typeof body.platform !== 'string' || !PLATFORMS.has(body.platform)) throw bad('bad_ping', 'Unknown platform.');
  if (typeof body.version !== 'string' || typeof body.signedIn !== 'boolean') throw bad('bad_ping', 'Bad ping.');
  ctx.core.state.pings += 1;
  ctx.core.changed();
  return json({ campaigns: ctx.core.state.campaigns });
}

/** The stand-in fetches nothing from outside: it answers feeds registered with it. */
async function calendarFeed(ctx: Ctx): Promise<Response> {
  signedIn(ctx);
  const body = await readJson(ctx.request);
  if (typeof body.url !== 'string' || !/^(https?|webcal):\/\//i.test(body.url)) throw bad('bad_url', 'Not a feed address.');
  const feed = ctx.core.state.feeds[body.url];
  if (feed === undefined) throw notFound('That calendar could not be fetched.');
  return new Response(feed, { headers: { 'content-type': 'text/calendar; charset=utf-8' } });
}

/** Development only: a mail arrives for a user (the envelope as the service would seal it). */
async function deliverMail(ctx: Ctx): Promise<Response> {
  const body = await readJson(ctx.request);
  const user = typeof body.userId === 'string' ? ctx.core.state.users[body.userId] : undefined;
  if (!user) throw notFound('No such user.');
  if (!isValidId(body.id) || !isObject(body.envelope)) throw bad('bad_mail', 'id and envelope are required.');
  const files = Array.isArray(body.files) ? body.files.filter((f): f is string => typeof f === 'string') : [];
  (ctx.core.state.inbox[user.id] ??= []).push({ id: body.id, envelope: body.envelope, files });
  ctx.core.changed();
  return noContent();
}

export const extraRoutes: Route[] = [
  ['PUT', '/me/agents', setAgentsOn],
  ['POST', '/me/agents/changes', takeAgentChanges],
  ['GET', '/me/inbox', inbox],
  ['POST', '/me/inbox/address', enableInbox],
  ['DELETE', '/me/inbox/address', disableInbox],
  ['DELETE', '/me/inbox/:id', deleteInbox],
  ['GET', '/campaigns', campaigns],
  ['POST', '/ping', ping],
  ['POST', '/calendar/feed', calendarFeed],
  ['POST', '/__dev/inbox', deliverMail],
];
