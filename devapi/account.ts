import type { Ctx, Route } from './core';
import { signedIn, userView } from './core';
import { bad, HttpError, json, noContent, notFound, readBytes } from './http';
import { receipt } from './receipt';
import { OWN_SCOPE, bumpSharesVersion } from './state';

const AVATAR_MAX = 2 * 1024 * 1024;
const AVATAR_TYPES = new Set(['image/jpeg', 'image/png', 'image/webp']);

function me(ctx: Ctx): Response {
  return json(userView(ctx, signedIn(ctx).user));
}

/** Removes the account and everything it owns; shares it owned end for their members too. */
function deleteMe(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const state = ctx.core.state;
  for (const s of Object.values(state.sessions)) if (s.userId === user.id) delete state.sessions[s.id];
  for (const share of Object.values(state.shares)) {
    if (share.ownerId === user.id) {
      bumpSharesVersion(
        state,
        share.members.map((m) => m.userId),
      );
      delete state.shares[share.id];
      delete state.scopes[`s:${share.id}`];
    } else {
      const before = share.members.length;
      share.members = share.members.filter((m) => m.userId !== user.id);
      delete share.wrappedKeys[user.id];
      if (share.members.length !== before) bumpSharesVersion(state, [share.ownerId]);
    }
  }
  for (const f of Object.values(state.files)) if (f.ownerId === user.id) delete state.files[f.id];
  delete state.keys[user.id];
  delete state.scopes[OWN_SCOPE(user.id)];
  delete state.inbox[user.id];
  delete state.sharesVersion[user.id];
  delete state.users[user.id];
  ctx.core.changed();
  return noContent();
}

async function putAvatar(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const type = (ctx.request.headers.get('content-type') ?? '').split(';')[0]!.trim().toLowerCase();
  if (!AVATAR_TYPES.has(type)) throw new HttpError(415, 'unsupported_type', 'The picture must be JPEG, PNG or WebP.');
  const bytes = await readBytes(ctx.request, AVATAR_MAX);
  if (bytes.byteLength === 0) throw bad('empty', 'The picture is empty.');
  user.avatar = { type, data: Buffer.from(bytes).toString('base64'), version: (user.avatar?.version ?? 0) + 1 };
  ctx.core.changed();
  return json(userView(ctx, user));
}

function deleteAvatar(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  user.avatar = null;
  ctx.core.changed();
  return json(userView(ctx, user));
}

/** Pictures are public by address (an <img> sends no token); the address changes with each upload. */
function avatar(ctx: Ctx): Response {
  const user = ctx.core.state.users[ctx.params.userId!];
  if (!user?.avatar) throw notFound();
  return new Response(Buffer.from(user.avatar.data, 'base64'), {
    headers: { 'content-type': user.avatar.type, 'cache-control': 'private, max-age=86400' },
  });
}

function config(ctx: Ctx): Response {
  const { escrow } = ctx.core.state;
  return json({ escrowPublicKey: escrow.publicKey, escrowKeyId: escrow.keyId });
}

export const accountRoutes: Route[] = [
  ['GET', '/me', me],
  ['DELETE', '/me', deleteMe],
  ['PUT', '/me/avatar', putAvatar],
  ['DELETE', '/me/avatar', deleteAvatar],
  ['GET', '/avatars/:userId', avatar],
  ['GET', '/me/receipt', receipt],
  ['GET', '/config', config],
];
