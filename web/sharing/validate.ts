// Checks on what the service says about shares: a share that fails is set aside, never the rest.
import { isValidId } from '../model';
import { KEY_VERSION_MAX, validateWrappedKey } from '../sync';
import { isPublicShareKey } from './keys';
import type { HeldWrappedKey, MemberRole, PendingKey, Share, ShareMember, ShareRoleName, ShareStatus } from './types';

const ROLES: readonly ShareRoleName[] = ['owner', 'editor', 'viewer'];
const STATUSES: readonly ShareStatus[] = ['active', 'invited', 'pending_key'];
const TEXT_MAX = 1_000;

type Fields = Record<string, unknown>;

function isObject(value: unknown): value is Fields {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function text(value: unknown): string | null {
  return typeof value === 'string' && value.length <= TEXT_MAX ? value : null;
}

function isVersion(value: unknown): value is number {
  return typeof value === 'number' && Number.isInteger(value) && value >= 1 && value <= KEY_VERSION_MAX;
}

function oneOf<T extends string>(value: unknown, allowed: readonly T[]): T | null {
  return allowed.includes(value as T) ? (value as T) : null;
}

function validMember(value: unknown): ShareMember | null {
  if (!isObject(value)) return null;
  const role = oneOf<MemberRole>(value.role, ['editor', 'viewer']);
  const status = oneOf(value.status, STATUSES);
  const email = text(value.email);
  if (!role || !status || email === null) return null;
  if (value.userId !== undefined && value.userId !== null && !isValidId(value.userId)) return null;
  const acceptedAt = typeof value.acceptedAt === 'number' && Number.isFinite(value.acceptedAt) ? value.acceptedAt : null;
  const member: ShareMember = {
    email,
    name: text(value.name),
    avatarUrl: text(value.avatarUrl),
    role,
    status,
    acceptedAt,
    publicKey: isPublicShareKey(value.publicKey) ? value.publicKey : null,
  };
  if (isValidId(value.userId)) member.userId = value.userId;
  return member;
}

function validHeld(value: unknown): HeldWrappedKey | null {
  if (!isObject(value) || !isVersion(value.version)) return null;
  const blob = validateWrappedKey(value.blob);
  return blob ? { version: value.version, blob } : null;
}

function validPending(value: unknown): PendingKey | null {
  if (!isObject(value) || !isValidId(value.userId) || !isVersion(value.version) || !isPublicShareKey(value.publicKey)) return null;
  return { userId: value.userId, version: value.version, publicKey: value.publicKey };
}

/** Every entry of a list must pass; a list that is absent is empty. */
function all<T>(value: unknown, check: (entry: unknown) => T | null): T[] | null {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) return null;
  const out: T[] = [];
  for (const entry of value) {
    const ok = check(entry);
    if (!ok) return null;
    out.push(ok);
  }
  return out;
}

/** A clean copy of a share from the service, or null when any part of it is out of shape. */
export function validateShare(value: unknown): Share | null {
  if (!isObject(value) || !isValidId(value.id) || !isValidId(value.ownerId)) return null;
  const role = oneOf(value.role, ROLES);
  const status = oneOf(value.status, STATUSES);
  if (!role || !status || !isVersion(value.keyVersion)) return null;
  const members = all(value.members, validMember);
  const wrappedKeys = all(value.wrappedKeys, validHeld);
  const pendingKeys = all(value.pendingKeys, validPending);
  if (!members || !wrappedKeys || !pendingKeys) return null;
  return {
    id: value.id,
    role,
    status,
    ownerId: value.ownerId,
    ownerName: text(value.ownerName),
    ownerEmail: text(value.ownerEmail),
    ownerAvatarUrl: text(value.ownerAvatarUrl),
    title: text(value.title) ?? '',
    kind: value.kind === 'bucket' ? 'bucket' : null,
    keyVersion: value.keyVersion,
    members,
    wrappedKeys,
    pendingKeys,
  };
}
