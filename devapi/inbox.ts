// The account's mail-in inbox: its address, the mails that arrived, and (development only) a way
// to deliver one.
import { ATTACHMENTS_PER_TASK, isValidId, newId, utf8 } from '../web/model';
import type { Attachment } from '../web/model';
import { newFileId, sealAttachment } from '../web/sharing';
import { INBOX_BODY_AAD, KEY_BYTES, LABEL_INBOX_MAIL, encryptBytes, escrowWrap, randomBytes, toB64url } from '../web/sync';
import type { Core, Ctx, Route } from './core';
import { signedIn, userView } from './core';
import { FILE_MAX_BYTES } from './files';
import { publicShareKey } from './keys';
import { HttpError, bad, isObject, json, noContent, notFound, readJson } from './http';
import type { InboxMail, UserRecord } from './state';

/** What the address takes: mails a day per account, days a mail waits, and the whole mail's size. */
export const INBOX_MAX_PER_DAY = 100;
export const INBOX_TTL_DAYS = 30;
const DAY_MS = 86_400_000;
const MAIL_BODY_MAX = 32 * 1024 * 1024;
const PUBLIC_KEY = /^[A-Za-z0-9_-]{43}$/;

/** Mail past its time goes, with the files it brought. */
function dropExpired(core: Core, userId: string): void {
  const mails = core.state.inbox[userId];
  if (!mails) return;
  const cutoff = core.now() - INBOX_TTL_DAYS * DAY_MS;
  const kept = mails.filter((m) => (m.receivedAt ?? core.now()) > cutoff);
  if (kept.length === mails.length) return;
  for (const mail of mails) if (!kept.includes(mail)) dropFiles(core, userId, mail);
  core.state.inbox[userId] = kept;
  core.changed();
}

function dropFiles(core: Core, userId: string, mail: InboxMail): void {
  for (const id of mail.files) if (core.state.files[id]?.ownerId === userId) delete core.state.files[id];
}

function inbox(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  dropExpired(ctx.core, user.id);
  const messages = (ctx.core.state.inbox[user.id] ?? []).map((m) => ({ id: m.id, envelope: m.envelope }));
  return json({ messages });
}

function deleteInbox(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const mails = ctx.core.state.inbox[user.id] ?? [];
  const mail = mails.find((m) => m.id === ctx.params.id);
  if (!mail) throw notFound('No such mail.');
  ctx.core.state.inbox[user.id] = mails.filter((m) => m !== mail);
  if (ctx.url.searchParams.get('files') === 'drop') dropFiles(ctx.core, user.id, mail);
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
  (ctx.core.state.inbox[user.id] ??= []).push({ id: body.id, envelope: body.envelope, files, receivedAt: ctx.core.now() });
  ctx.core.changed();
  return noContent();
}

function userByAddress(core: Core, address: string): UserRecord | undefined {
  const wanted = address.trim().toLowerCase();
  return wanted ? Object.values(core.state.users).find((u) => u.inboxAddress?.toLowerCase() === wanted) : undefined;
}

const field = (value: unknown): string => (typeof value === 'string' ? value : '');

/** The mail's files become the account's own files, sealed each under its own key as the program seals them. */
async function keepAttachments(core: Core, user: UserRecord, raw: unknown, now: number): Promise<{ attachments: Attachment[]; files: string[] }> {
  const attachments: Attachment[] = [];
  const files: string[] = [];
  for (const a of Array.isArray(raw) ? raw.slice(0, ATTACHMENTS_PER_TASK) : []) {
    if (!isObject(a) || typeof a.data !== 'string') throw bad('bad_mail', 'Each attachment needs its data in Base64.');
    const bytes = new Uint8Array(Buffer.from(a.data, 'base64'));
    const id = newFileId();
    const { sealed, key } = await sealAttachment(bytes, id);
    if (sealed.byteLength > FILE_MAX_BYTES) throw new HttpError(413, 'too_large', 'An attachment is larger than 20 MiB.');
    core.state.files[id] = { id, ownerId: user.id, share: null, kind: 'attachment', photo: false, size: sealed.byteLength, createdAt: now, data: Buffer.from(sealed).toString('base64') };
    files.push(id);
    attachments.push({ id, key, name: field(a.name) || 'attachment', size: bytes.byteLength, type: field(a.type) || 'application/octet-stream', addedAt: now });
  }
  return { attachments, files };
}

/**
 * Development only: a mail arrives at an address. The stand-in seals it as the service does, to
 * the account's share public key (or, for tests, to `sealTo`), so only the account's devices can
 * open it; mail to an unknown address, past the day's allowance or for an account without share
 * keys is refused.
 */
async function receiveMail(ctx: Ctx): Promise<Response> {
  const body = await readJson(ctx.request, MAIL_BODY_MAX);
  const user = userByAddress(ctx.core, field(body.to));
  if (!user) throw notFound('No inbox has that address.');
  const now = ctx.core.now();
  dropExpired(ctx.core, user.id);
  const today = (ctx.core.state.inbox[user.id] ?? []).filter((m) => (m.receivedAt ?? 0) > now - DAY_MS).length;
  if (today >= INBOX_MAX_PER_DAY) throw new HttpError(429, 'inbox_full', 'This inbox has taken its mails for today.');
  const sealTo = typeof body.sealTo === 'string' && PUBLIC_KEY.test(body.sealTo) ? body.sealTo : publicShareKey(ctx.core, user.id);
  if (!sealTo) throw new HttpError(409, 'no_share_keys', 'The account has no share keys to seal mail to.');
  const { attachments, files } = await keepAttachments(ctx.core, user, body.attachments, now);
  const message = {
    v: 1,
    subject: field(body.subject),
    text: field(body.text),
    from: field(body.from),
    date: typeof body.date === 'number' ? body.date : now,
    messageId: field(body.messageId),
    attachments,
  };
  const messageKey = randomBytes(KEY_BYTES);
  const envelope = { v: 1, key: escrowWrap(messageKey, sealTo, LABEL_INBOX_MAIL), body: encryptBytes(messageKey, utf8(JSON.stringify(message)), INBOX_BODY_AAD) };
  const id = newId();
  (ctx.core.state.inbox[user.id] ??= []).push({ id, envelope, files, receivedAt: now });
  ctx.core.changed();
  return json({ id, files }, 201);
}

export const inboxRoutes: Route[] = [
  ['GET', '/me/inbox', inbox],
  ['POST', '/me/inbox/address', enableInbox],
  ['DELETE', '/me/inbox/address', disableInbox],
  ['DELETE', '/me/inbox/:id', deleteInbox],
  ['POST', '/__dev/inbox', deliverMail],
  ['POST', '/__dev/inbox/receive', receiveMail],
];
