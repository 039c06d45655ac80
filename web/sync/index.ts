// The record merge is model knowledge the store also needs; sync offers it under its own name too.
export { mergeEntity, sameValue } from '../model';
export { toB64url, fromB64url } from './b64url';
export { encryptBytes, decryptBytes, deriveSubkey, macHex, randomBytes, KEY_BYTES } from './sealed';
export type { SealedBlob } from './sealed';
export { createCipher, createShareCipher, encryptChanges, decryptChanges } from './entityCipher';
export type { DecryptedChanges, EncryptedChangeSet, EncryptedEntity, EntityCipher } from './entityCipher';
export {
  BLOB_PLAINTEXT_MAX,
  CHANGES_PER_KIND_MAX,
  KEY_BLOB_PLAINTEXT_MAX,
  KEY_VERSION_MAX,
  validSealedBlob,
  validateEncryptedChanges,
  validateEncryptedEntity,
} from './validate';
export type { ValidatedChanges } from './validate';
export { createPkce, pkceChallenge } from './pkce';
export type { PkcePair } from './pkce';
export { ApiError, apiErrorFromResponse } from './apiError';
export { TOKENS_KEY, memoryTokenStore, tokenStore } from './tokens';
export type { SessionTokens, TokenStore } from './tokens';
export { xhrRequest } from './xhr';
export type { UploadProgress, XhrTransport } from './xhr';
export { ApiClient } from './apiClient';
export type { ApiClientOptions, Transport } from './apiClient';
export { API_BASE_URL, USER_KEY, api, onSignedOut } from './api';
export type {
  AuthResult,
  FilePutOptions,
  StorageUsage,
  SyncRequest,
  SyncResponse,
  SyncScopeRequest,
  SyncScopeResponse,
  User,
} from './types';
export { PAGE_SPACING_MS, PUSH_LIMITS, SYNC_LOG_MAX, SyncEngine, TRAY_MAX_INTERVAL_MS, URGENT_REMINDER_MS } from './engine';
export type { EngineClock, ShareScope, SyncApi, SyncCounts, SyncEngineOptions, SyncStatus } from './engine';
export { syncStore, useSync } from './syncStore';
export type { SyncLogEntry, SyncState } from './syncStore';
export { initSync, replanSync, syncEngine, syncNow } from './app';
export type { SyncKeyStatus, SyncKeys, SyncSession, SyncWiring } from './app';
export { syncLogCopy, syncLogText, syncStatusText } from './statusText';
export { SyncStatusLine } from './SyncStatusLine';
