import type { WrappedKey } from '../sync';

export type ShareRoleName = 'owner' | 'editor' | 'viewer';
export type MemberRole = 'editor' | 'viewer';
export type ShareStatus = 'active' | 'invited' | 'pending_key';

export interface ShareMember {
  /** Absent for someone invited by e-mail who has no account yet. */
  userId?: string;
  email: string;
  name: string | null;
  avatarUrl: string | null;
  role: MemberRole;
  status: ShareStatus;
  acceptedAt: number | null;
  publicKey: string | null;
}

/** One list-key version sealed to this account. */
export interface HeldWrappedKey {
  version: number;
  blob: WrappedKey;
}

/** A member waiting for the owner's device to hand them a list key. */
export interface PendingKey {
  userId: string;
  version: number;
  publicKey: string;
}

/** A shared list as the service describes it to this account. */
export interface Share {
  id: string;
  role: ShareRoleName;
  status: ShareStatus;
  ownerId: string;
  ownerName: string | null;
  ownerEmail: string | null;
  ownerAvatarUrl: string | null;
  title: string;
  kind: 'bucket' | null;
  keyVersion: number;
  members: ShareMember[];
  wrappedKeys: HeldWrappedKey[];
  pendingKeys: PendingKey[];
}

/** A member whose public key is not the one this device last handed a list key to. */
export interface KeyWarning {
  shareId: string;
  userId: string;
  email: string | null;
  name: string | null;
  publicKey: string;
  fingerprint: string;
}

export interface SharesState {
  readonly shares: readonly Share[];
  /** Ids of the shares whose list keys this device holds. */
  readonly keyed: readonly string[];
  readonly loaded: boolean;
  readonly busy: boolean;
  readonly error: string | null;
  readonly warnings: readonly KeyWarning[];
}
