import { isValidId } from '../web/model';
import type { Core, Ctx, Route } from './core';
import { EMAIL_FORM, signedIn, userByEmail, userView } from './core';
import { bad, conflict, forbidden, isObject, json, noContent, notFound, readJson } from './http';
import { isWrapped, publicShareKey } from './keys';
import { bumpSharesVersion, SHARE_SCOPE } from './state';
import type { MemberRecord, ShareRecord, ShareRole, WrappedKey } from './state';
import type { UserRecord } from './state';

const ROLES: readonly ShareRole[] = ['editor', 'viewer'];
const MEMBERS_MAX = 50;

function everyone(share: ShareRecord): (string | null)[] {
  return [share.ownerId, ...share.members.map((m) => m.userId)];
}

function touched(core: Core, share: ShareRecord, extra: (string | null)[] = []): void {
  bumpSharesVersion(core.state, new Set([...everyone(share), ...extra]));
  core.changed();
}

/** An invitation made before the invitee had an account attaches once they have one. */
function claimInvitations(core: Core, user: UserRecord): void {
  for (const share of Object.values(core.state.shares)) {
    for (const m of share.members) if (!m.userId && m.email === user.email) m.userId = user.id;
  }
}

function shareOf(ctx: Ctx): ShareRecord {
  const id = ctx.params.id!;
  const share = isValidId(id) ? ctx.core.state.shares[id] : undefined;
  if (!share) throw notFound('No such shared list.');
  return share;
}

function ownedShare(ctx: Ctx, user: UserRecord): ShareRecord {
  const share = shareOf(ctx);
  if (share.ownerId !== user.id) throw forbidden('Only the owner can do that.');
  return share;
}

function memberRecord(share: ShareRecord, userId: string): MemberRecord | undefined {
  return share.members.find((m) => m.userId === userId);
}

/**
 * Every key version an accepted member with a share key lacks: a member who joins after a
 * rotation needs the older versions too, or the records sealed before it never open for them.
 */
function pendingKeys(core: Core, share: ShareRecord) {
  const out: { userId: string; version: number; publicKey: string }[] = [];
  for (const m of share.members) {
    const publicKey = publicShareKey(core, m.userId);
    if (!m.userId || !publicKey || (m.status !== 'pending_key' && m.status !== 'active')) continue;
    const held = share.wrappedKeys[m.userId] ?? {};
    for (let version = 1; version <= share.keyVersion; version++) if (!held[version]) out.push({ userId: m.userId, version, publicKey });
  }
  return out;
}

function shareView(ctx: Ctx, share: ShareRecord, user: UserRecord) {
  const core = ctx.core;
  const owner = core.state.users[share.ownerId];
  const ownerView = owner ? userView(ctx, owner) : null;
  const isOwner = share.ownerId === user.id;
  const me = memberRecord(share, user.id);
  const members = share.members.map((m) => {
    const u = m.userId ? core.state.users[m.userId] : undefined;
    return {
      ...(m.userId ? { userId: m.userId } : {}),
      email: m.email,
      name: u?.name ?? null,
      avatarUrl: u ? userView(ctx, u).avatarUrl : null,
      role: m.role,
      status: m.status,
      acceptedAt: m.acceptedAt,
      publicKey: publicShareKey(core, m.userId),
    };
  });
  const mine = share.wrappedKeys[user.id] ?? {};
  return {
    id: share.id,
    role: isOwner ? 'owner' : me!.role,
    status: isOwner ? 'active' : me!.status,
    ownerId: share.ownerId,
    ownerName: ownerView?.name ?? null,
    ownerEmail: ownerView?.email ?? null,
    ownerAvatarUrl: ownerView?.avatarUrl ?? null,
    title: share.title,
    kind: share.kind,
    keyVersion: share.keyVersion,
    members,
    wrappedKeys: Object.entries(mine).map(([version, blob]) => ({ version: Number(version), blob })),
    pendingKeys: isOwner ? pendingKeys(core, share) : [],
  };
}

function listShares(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  claimInvitations(ctx.core, user);
  const shares = Object.values(ctx.core.state.shares)
    .filter((s) => s.ownerId === user.id || memberRecord(s, user.id))
    .sort((a, b) => a.createdAt - b.createdAt)
    .map((s) => shareView(ctx, s, user));
  return json({ shares });
}

function wrappedKeyOf(value: unknown): WrappedKey {
  if (!isWrapped(value)) throw bad('bad_wrapped_key', 'The sealed list key is not valid.');
  const v = value as WrappedKey;
  return { v: 1, iv: v.iv, ct: v.ct, epk: v.epk, kid: v.kid };
}

async function createShare(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const body = await readJson(ctx.request);
  if (!isValidId(body.id)) throw bad('bad_id', 'The share id is not valid.');
  if (ctx.core.state.shares[body.id]) throw conflict('share_exists', 'That share already exists.');
  const share: ShareRecord = {
    id: body.id,
    ownerId: user.id,
    title: typeof body.title === 'string' ? body.title.slice(0, 200) : '',
    kind: body.kind === 'bucket' ? 'bucket' : null,
    keyVersion: 1,
    createdAt: ctx.core.now(),
    members: [],
    wrappedKeys: { [user.id]: { 1: wrappedKeyOf(body.wrappedKey) } },
  };
  ctx.core.state.shares[share.id] = share;
  touched(ctx.core, share);
  return json({ share: shareView(ctx, share, user) }, 201);
}

async function invite(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const share = ownedShare(ctx, user);
  const body = await readJson(ctx.request);
  const email = typeof body.email === 'string' ? body.email.trim().toLowerCase() : '';
  if (!EMAIL_FORM.test(email) || email.length > 254) throw bad('invalid_email', 'That e-mail address is not valid.');
  const role = body.role as ShareRole;
  if (!ROLES.includes(role)) throw bad('bad_role', 'The role must be editor or viewer.');
  if (email === user.email) throw bad('self_invite', 'You are the owner of this list.');
  if (share.members.some((m) => m.email === email)) throw conflict('already_member', 'That person is already invited.');
  if (share.members.length >= MEMBERS_MAX) throw conflict('too_many_members', 'This list has too many members.');
  if (typeof body.title === 'string') share.title = body.title.slice(0, 200);
  if (body.kind === 'bucket') share.kind = 'bucket';
  const invitee = userByEmail(ctx.core, email);
  share.members.push({
    userId: invitee?.id ?? null,
    email,
    role,
    status: 'invited',
    invitedAt: ctx.core.now(),
    acceptedAt: null,
  });
  touched(ctx.core, share);
  return json({ userId: invitee?.id ?? null, email, publicKey: publicShareKey(ctx.core, invitee?.id ?? null) });
}

async function provideKey(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const share = ownedShare(ctx, user);
  const member = memberRecord(share, ctx.params.member!);
  if (!member) throw notFound('No such member.');
  const body = await readJson(ctx.request);
  const version = body.version;
  if (typeof version !== 'number' || !Number.isInteger(version) || version < 1 || version > share.keyVersion) {
    throw bad('bad_version', 'That key version does not exist.');
  }
  (share.wrappedKeys[ctx.params.member!] ??= {})[version] = wrappedKeyOf(body.wrappedKey);
  if (version === share.keyVersion && member.status === 'pending_key') member.status = 'active';
  touched(ctx.core, share);
  return noContent();
}

async function setRole(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const share = ownedShare(ctx, user);
  const member = memberRecord(share, ctx.params.member!);
  if (!member) throw notFound('No such member.');
  const body = await readJson(ctx.request);
  if (!ROLES.includes(body.role as ShareRole)) throw bad('bad_role', 'The role must be editor or viewer.');
  member.role = body.role as ShareRole;
  touched(ctx.core, share);
  return noContent();
}

/** The owner removes anyone; a member may remove only themself (leaving). */
async function removeMember(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const share = shareOf(ctx);
  const body = await readJson(ctx.request);
  const byId = typeof body.userId === 'string' ? body.userId : null;
  const byEmail = typeof body.email === 'string' ? body.email.trim().toLowerCase() : null;
  const member = share.members.find((m) => (byId ? m.userId === byId : m.email === byEmail));
  if (!member) throw notFound('No such member.');
  const isOwner = share.ownerId === user.id;
  if (!isOwner && member.userId !== user.id) throw forbidden('Only the owner can remove others.');
  share.members = share.members.filter((m) => m !== member);
  if (member.userId) delete share.wrappedKeys[member.userId];
  touched(ctx.core, share, [member.userId]);
  return isOwner ? json({ share: shareView(ctx, share, user) }) : noContent();
}

/** A new list-key version; members not handed it wait for it. */
async function rotate(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const share = ownedShare(ctx, user);
  const body = await readJson(ctx.request);
  if (body.version !== share.keyVersion + 1) throw conflict('bad_version', 'The next key version is expected.');
  if (!isObject(body.wrappedKeys)) throw bad('bad_wrapped_key', 'wrappedKeys must be an object.');
  const handed = new Map<string, WrappedKey>();
  for (const [userId, value] of Object.entries(body.wrappedKeys)) {
    if (userId !== share.ownerId && !memberRecord(share, userId)) throw bad('bad_member', 'Not a member of this list.');
    handed.set(userId, wrappedKeyOf(value));
  }
  if (!handed.has(share.ownerId)) throw bad('bad_wrapped_key', 'The owner needs the new key too.');
  share.keyVersion = body.version;
  for (const [userId, key] of handed) (share.wrappedKeys[userId] ??= {})[share.keyVersion] = key;
  for (const m of share.members) {
    if (m.status === 'active' && !(m.userId && handed.has(m.userId))) m.status = 'pending_key';
  }
  touched(ctx.core, share);
  return noContent();
}

function accept(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  claimInvitations(ctx.core, user);
  const share = shareOf(ctx);
  const member = memberRecord(share, user.id);
  if (!member) throw notFound('No such invitation.');
  if (member.status === 'invited') {
    member.acceptedAt = ctx.core.now();
    member.status = share.wrappedKeys[user.id]?.[share.keyVersion] ? 'active' : 'pending_key';
  }
  touched(ctx.core, share);
  return noContent();
}

function decline(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  claimInvitations(ctx.core, user);
  const share = shareOf(ctx);
  if (!memberRecord(share, user.id)) throw notFound('No such invitation.');
  share.members = share.members.filter((m) => m.userId !== user.id);
  delete share.wrappedKeys[user.id];
  touched(ctx.core, share, [user.id]);
  return noContent();
}

function deleteShare(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const share = ownedShare(ctx, user);
  delete ctx.core.state.shares[share.id];
  delete ctx.core.state.scopes[SHARE_SCOPE(share.id)];
  // The owner keeps the list as a private copy, with the files members attached to its tasks: they
  // become the owner's, or the copy would list files that no longer open for anyone.
  for (const f of Object.values(ctx.core.state.files)) {
    if (f.share !== share.id) continue;
    f.share = null;
    f.ownerId = share.ownerId;
  }
  touched(ctx.core, share);
  return noContent();
}

export const shareRoutes: Route[] = [
  ['GET', '/shares', listShares],
  ['POST', '/shares', createShare],
  ['POST', '/shares/:id/invites', invite],
  ['PUT', '/shares/:id/members/:member/key', provideKey],
  ['PUT', '/shares/:id/members/:member', setRole],
  ['POST', '/shares/:id/members/remove', removeMember],
  ['POST', '/shares/:id/rotate', rotate],
  ['POST', '/shares/:id/accept', accept],
  ['POST', '/shares/:id/decline', decline],
  ['DELETE', '/shares/:id', deleteShare],
];
