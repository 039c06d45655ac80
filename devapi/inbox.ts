// The account's mail-in inbox: its address, the mails that arrived, and (development only) a way
// to deliver one.
import { isValidId } from '../web/model';
import { randomBytes, toB64url } from '../web/sync';
import type { Ctx, Route } from './core';
import { signedIn, userView } from './core';
import { bad, isObject, json, noContent, notFound, readJson } from './http';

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
  user.inboxAddress = `${toB64url(randomBytes(9))
    .toLowerCase()
    .replace(/[^a-z0-9]/g, 'x')}@in.quorvane.test`;
  ctx.core.changed();
  return json({ address: user.inboxAddress, user: userView(ctx, user) });
}

function disableInbox(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  user.inboxAddress = null;
  ctx.core.changed();
  return noContent();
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

export const inboxRoutes: Route[] = [
  ['GET', '/me/inbox', inbox],
  ['POST', '/me/inbox/address', enableInbox],
  ['DELETE', '/me/inbox/address', disableInbox],
  ['DELETE', '/me/inbox/:id', deleteInbox],
  ['POST', '/__dev/inbox', deliverMail],
];
