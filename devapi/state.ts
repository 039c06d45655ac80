import { existsSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import type { ChangeKind } from '../web/model';
import type { EncryptedEntity, SealedBlob } from '../web/sync';
import type { FeedFixture } from './calendarFeeds';

/** Everything the stand-in remembers; plain JSON so that it can be kept in a file between runs. */

export interface UserRecord {
  id: string;
  email: string;
  name: string;
  createdAt: number;
  avatar: { type: string; data: string; version: number } | null;
  inboxAddress: string | null;
  agentsOn: boolean;
  /** Agent changes taken on `agentDay` (YYYY-MM-DD, UTC). */
  agentChanges: number;
  agentDay: string;
  /** Whether the service wants reminder copies of this user's tasks (mobile devices). */
  reminderTargets: boolean;
  /** How the user has signed in: "email", "google", "apple" (older state files lack it). */
  signInMethods?: string[];
}

export interface SessionRecord {
  id: string;
  userId: string;
  accessToken: string;
  accessExpiresAt: number;
  refreshToken: string;
  refreshExpiresAt: number;
  /** When the user last proved who they are in this session (sign-in or re-authentication). */
  authAt: number;
  /** When the session began, and the user agent it began with (older state files lack them). */
  createdAt?: number;
  userAgent?: string | null;
  /** The last request made with the session's token. */
  lastUsedAt?: number;
}

export interface EmailCode {
  code: string;
  expiresAt: number;
  tries: number;
}

export interface AuthCode {
  userId: string;
  provider?: string;
  challenge: string;
  redirectUri: string;
  expiresAt: number;
}

export interface WrappedKey extends SealedBlob {
  epk: string;
  kid: string;
}

export interface KeyState {
  record: Record<string, unknown>;
  proofKey: string | null;
  shareKeys: Record<string, unknown> | null;
}

export interface StoredRecord {
  kind: ChangeKind;
  seq: number;
  record: EncryptedEntity;
}

export interface ScopeState {
  seq: number;
  /** kind + ":" + id → the newest copy. */
  records: Record<string, StoredRecord>;
  /** task id → the reminder copies last sent for it. */
  reminders: Record<string, unknown[]>;
}

export type ShareRole = 'editor' | 'viewer';
export type MemberStatus = 'invited' | 'pending_key' | 'active';

export interface MemberRecord {
  userId: string | null;
  email: string;
  role: ShareRole;
  status: MemberStatus;
  invitedAt: number;
  acceptedAt: number | null;
}

export interface ShareRecord {
  id: string;
  ownerId: string;
  title: string;
  kind: string | null;
  keyVersion: number;
  createdAt: number;
  members: MemberRecord[];
  /** user id → version → the list key sealed to that user. */
  wrappedKeys: Record<string, Record<string, WrappedKey>>;
}

export interface FileRecord {
  id: string;
  ownerId: string;
  share: string | null;
  kind: string;
  photo: boolean;
  size: number;
  createdAt: number;
  data: string;
  /** The service removed the bytes for good (past its retention); the id answers 410. */
  purged?: boolean;
}

export interface InboxMail {
  id: string;
  envelope: unknown;
  files: string[];
  /** When the service took the mail (absent in states kept before this was recorded). */
  receivedAt?: number;
}

export interface CampaignMediaFile {
  type: string;
  data: string;
  poster?: string;
}

export interface DevState {
  serverKey: string;
  escrow: { publicKey: string; privateKey: string; keyId: string };
  users: Record<string, UserRecord>;
  sessions: Record<string, SessionRecord>;
  emailCodes: Record<string, EmailCode>;
  authCodes: Record<string, AuthCode>;
  keys: Record<string, KeyState>;
  scopes: Record<string, ScopeState>;
  shares: Record<string, ShareRecord>;
  sharesVersion: Record<string, number>;
  files: Record<string, FileRecord>;
  inbox: Record<string, InboxMail[]>;
  campaigns: unknown[];
  /** campaign id → media key ("en", "default", "file:" + name) → the bytes, and a video's poster. */
  campaignMedia?: Record<string, Record<string, CampaignMediaFile>>;
  feeds: Record<string, FeedFixture>;
  pings: number;
  imported: number;
  urgentAt: number | null;
}

export function emptyState(serverKey: string, escrow: DevState['escrow']): DevState {
  return {
    serverKey,
    escrow,
    users: {},
    sessions: {},
    emailCodes: {},
    authCodes: {},
    keys: {},
    scopes: {},
    shares: {},
    sharesVersion: {},
    files: {},
    inbox: {},
    campaigns: [],
    feeds: {},
    pings: 0,
    imported: 0,
    urgentAt: null,
  };
}

export function loadState(path: string): DevState | null {
  if (!existsSync(path)) return null;
  return JSON.parse(readFileSync(path, 'utf8')) as DevState;
}

/** Temp file and rename, so a stand-in stopped mid-write never leaves half a file. */
export function saveState(path: string, state: DevState): void {
  const temp = `${path}.tmp`;
  writeFileSync(temp, JSON.stringify(state), { mode: 0o600 });
  renameSync(temp, path);
}

export const OWN_SCOPE = (userId: string) => `u:${userId}`;
export const SHARE_SCOPE = (shareId: string) => `s:${shareId}`;

export function scopeOf(state: DevState, scopeId: string): ScopeState {
  return (state.scopes[scopeId] ??= { seq: 0, records: {}, reminders: {} });
}

export function bumpSharesVersion(state: DevState, userIds: Iterable<string | null>): void {
  for (const id of userIds) if (id) state.sharesVersion[id] = (state.sharesVersion[id] ?? 0) + 1;
}
