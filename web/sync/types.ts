import type { ChangeKind } from '../model';
import type { EncryptedChangeSet, EncryptedEntity } from './entityCipher';
import type { SessionTokens } from './tokens';

/** The service's account record; the program reads these fields and keeps the rest as sent. */
export interface User {
  id: string;
  email: string;
  name?: string | null;
  avatarUrl?: string | null;
  createdAt: number;
  inboxAddress?: string | null;
  [field: string]: unknown;
}

export interface AuthResult {
  tokens: SessionTokens;
  user: User;
}

export interface SyncScopeRequest {
  cursor: number;
  changes: EncryptedChangeSet;
  resync?: boolean;
  reminders?: Record<string, unknown[]>;
}

export interface SyncRequest extends SyncScopeRequest {
  imported?: string[];
  urgent?: boolean;
  shares?: Record<string, SyncScopeRequest>;
}

export interface SyncScopeResponse {
  changes: Partial<Record<ChangeKind, EncryptedEntity[]>>;
  cursor: number;
  hasMore: boolean;
  resync?: boolean;
  revoked?: boolean;
  reminderTargets?: boolean;
}

export interface SyncResponse extends Omit<SyncScopeResponse, 'revoked'> {
  shares?: Record<string, SyncScopeResponse>;
  now?: number;
  sharesVersion?: number;
  inbox?: number;
}

export interface StorageUsage {
  used: number;
  quota: number;
  photosBytes?: number;
  attachmentsBytes?: number;
  baseQuota?: number;
  extraBytes?: number;
  retention?: number;
}

export interface FilePutOptions {
  kind?: string;
  share?: string;
  photo?: boolean;
  onProgress?: (sent: number, total: number) => void;
}
