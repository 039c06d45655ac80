import { CHANGE_KINDS, isValidId, SHARE_KINDS, USER_KINDS } from '../web/model';
import type { ChangeKind } from '../web/model';
import { CHANGES_PER_KIND_MAX, validateEncryptedChanges } from '../web/sync';
import type { EncryptedChangeSet, EncryptedEntity } from '../web/sync';
import type { Core, Ctx, Route } from './core';
import { signedIn } from './core';
import { bad, HttpError, isObject, json, readJson } from './http';
import { OWN_SCOPE, SHARE_SCOPE, scopeOf } from './state';
import type { ScopeState, ShareRecord } from './state';

const SYNC_BODY_MAX = 16 * 1024 * 1024;
const REMINDER_TASKS_MAX = 500;
const REMINDERS_PER_TASK_MAX = 64;
const IMPORTED_MAX = 5000;

interface ScopeRequest {
  cursor: number;
  changes: EncryptedChangeSet;
  rejected: number;
  resync: boolean;
  reminders: Record<string, unknown[]> | null;
}

function readScope(value: unknown, allowed: readonly ChangeKind[]): ScopeRequest {
  if (!isObject(value)) throw bad('bad_sync', 'A sync scope must be an object.');
  const cursor = value.cursor ?? 0;
  if (typeof cursor !== 'number' || !Number.isInteger(cursor) || cursor < 0) {
    throw bad('bad_cursor', 'cursor must be a whole number from 0.');
  }
  const checked = validateEncryptedChanges(value.changes ?? {}, undefined, allowed);
  if (!checked) throw bad('bad_changes', 'The change set is not valid.');
  let reminders: Record<string, unknown[]> | null = null;
  if (value.reminders !== undefined) {
    if (!isObject(value.reminders)) throw bad('bad_reminders', 'reminders must be an object.');
    const entries = Object.entries(value.reminders);
    if (entries.length > REMINDER_TASKS_MAX) throw bad('bad_reminders', 'Too many reminder copies.');
    for (const [id, copies] of entries) {
      if (!isValidId(id) || !Array.isArray(copies) || copies.length > REMINDERS_PER_TASK_MAX) {
        throw bad('bad_reminders', 'A reminder copy entry is not valid.');
      }
    }
    reminders = value.reminders as Record<string, unknown[]>;
  }
  return { cursor, changes: checked.changes, rejected: checked.rejected, resync: value.resync === true, reminders };
}

function emptyEncrypted(): EncryptedChangeSet {
  return Object.fromEntries(CHANGE_KINDS.map((k) => [k, []])) as unknown as EncryptedChangeSet;
}

function hasUploads(changes: EncryptedChangeSet): boolean {
  return CHANGE_KINDS.some((k) => changes[k].length > 0);
}

/** One page of what the scope received after `cursor`, oldest first; then the upload is stored. */
function exchange(core: Core, scopeId: string, req: ScopeRequest, maxKv: number | null) {
  const scope: ScopeState = scopeOf(core.state, scopeId);
  let cursor = req.cursor;
  let resync = false;
  const forced = core.settings.forceResync.indexOf(scopeId);
  // A cursor from the future means this side lost data (a reset): the device must start over.
  if (cursor > scope.seq || forced >= 0) {
    if (forced >= 0) core.settings.forceResync.splice(forced, 1);
    resync = true;
    cursor = 0;
  }
  const newer = Object.values(scope.records)
    .filter((r) => r.seq > cursor)
    .sort((a, b) => a.seq - b.seq);
  // A page never carries more of one kind than the change-set bound allows.
  const page = newer.slice(0, Math.min(core.settings.pageSize, CHANGES_PER_KIND_MAX));
  const hasMore = newer.length > page.length;
  const changes = emptyEncrypted();
  for (const r of page) changes[r.kind].push(r.record);
  let nextCursor = page.length > 0 ? page[page.length - 1]!.seq : cursor;

  let rejected = req.rejected;
  for (const kind of CHANGE_KINDS) {
    for (const record of req.changes[kind]) {
      if (maxKv !== null && (record.kv ?? 1) > maxKv) {
        rejected++;
        continue;
      }
      scope.seq += 1;
      const stored: EncryptedEntity = maxKv === null ? { ...record } : { ...record, kv: record.kv ?? 1 };
      if (maxKv === null) delete stored.kv;
      scope.records[`${kind}:${record.id}`] = { kind, seq: scope.seq, record: stored };
    }
  }
  // What this device just sent is not sent back to it, unless pages are still owed before it.
  if (!hasMore) nextCursor = scope.seq;
  if (req.reminders) {
    for (const [id, copies] of Object.entries(req.reminders)) {
      if (copies.length === 0) delete scope.reminders[id];
      else scope.reminders[id] = copies;
    }
  }
  return { changes, cursor: nextCursor, hasMore, rejected, ...(resync ? { resync: true } : {}) };
}

function memberOf(share: ShareRecord, userId: string) {
  if (share.ownerId === userId) return { role: 'owner' as const, status: 'active' as const };
  return share.members.find((m) => m.userId === userId) ?? null;
}

function wantsReminders(core: Core, userIds: (string | null)[]): boolean {
  return userIds.some((id) => (id ? core.state.users[id]?.reminderTargets === true : false));
}

/**
 * After a rotation only the newest list key may seal: a member who was removed still holds the
 * older ones. The device is told the version in force, to fetch it and seal again.
 */
function refuseSupersededKeys(share: ShareRecord, changes: EncryptedChangeSet): void {
  const stale = CHANGE_KINDS.some((kind) => changes[kind].some((record) => (record.kv ?? 1) < share.keyVersion));
  if (!stale) return;
  throw new HttpError(409, 'stale_key_version', 'This list has a newer key: fetch it and seal the changes again.', {}, { shareId: share.id, keyVersion: share.keyVersion });
}

async function sync(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const core = ctx.core;
  const body = await readJson(ctx.request, SYNC_BODY_MAX);
  const own = readScope(body, USER_KINDS);

  const shareRequests: [string, unknown][] = [];
  if (body.shares !== undefined) {
    if (!isObject(body.shares)) throw bad('bad_sync', 'shares must be an object.');
    shareRequests.push(...Object.entries(body.shares));
  }
  // Every scope is checked before anything is stored, so a refused request changes nothing.
  const shareScopes: [string, ScopeRequest | null, ShareRecord | null][] = shareRequests.map(([id, value]) => {
    const share = isValidId(id) ? core.state.shares[id] : undefined;
    const member = share ? memberOf(share, user.id) : null;
    if (!share || !member || member.status === 'invited') return [id, null, null];
    const req = readScope(value, SHARE_KINDS);
    if (hasUploads(req.changes) && (member.status !== 'active' || member.role === 'viewer')) {
      throw new HttpError(403, 'read_only_share', 'You can only view this list.');
    }
    refuseSupersededKeys(share, req.changes);
    return [id, req, share];
  });

  if (Array.isArray(body.imported)) core.state.imported += Math.min(body.imported.length, IMPORTED_MAX);
  if (body.urgent === true) core.state.urgentAt = core.now();

  const ownReply = exchange(core, OWN_SCOPE(user.id), own, null);
  const shares: Record<string, unknown> = {};
  for (const [id, req, share] of shareScopes) {
    if (!req || !share) {
      shares[id] = { changes: emptyEncrypted(), cursor: 0, hasMore: false, revoked: true };
      continue;
    }
    const reply = exchange(core, SHARE_SCOPE(id), req, share.keyVersion);
    const members = [share.ownerId, ...share.members.map((m) => m.userId)];
    shares[id] = { ...reply, reminderTargets: wantsReminders(core, members) };
  }
  core.changed();
  return json({
    ...ownReply,
    reminderTargets: user.reminderTargets,
    ...(shareScopes.length > 0 ? { shares } : {}),
    now: core.now() + core.settings.clockSkewMs,
    sharesVersion: core.state.sharesVersion[user.id] ?? 0,
    inbox: core.state.inbox[user.id]?.length ?? 0,
  });
}

export const syncRoutes: Route[] = [['POST', '/sync', sync]];
