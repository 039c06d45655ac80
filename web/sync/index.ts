// The record merge is model knowledge the store also needs; sync offers it under its own name too.
export { mergeEntity, sameValue } from '../model';
export { toB64url, fromB64url, deriveSubkey, macHex, randomBytes, KEY_BYTES } from '../model';
export { encryptBytes, decryptBytes } from './sealed';
export type { SealedBlob } from './sealed';
export { createCipher, createShareCipher, encryptChanges, decryptChanges } from './entityCipher';
export type { DecryptedChanges, EncryptedChangeSet, EncryptedEntity, EntityCipher } from './entityCipher';
export { BLOB_PLAINTEXT_MAX, CHANGES_PER_KIND_MAX, KEY_BLOB_PLAINTEXT_MAX, KEY_VERSION_MAX, validSealedBlob, validateEncryptedChanges, validateEncryptedEntity } from './validate';
export type { ValidatedChanges } from './validate';
export { createPkce, pkceChallenge } from './pkce';
export type { PkcePair } from './pkce';
export { ApiError, apiErrorFromResponse } from './apiError';
export { TOKENS_KEY, memoryTokenStore, tokenStore } from './tokens';
export type { SessionTokens, TokenStore } from './tokens';
export { xhrRequest } from './xhr';
export type { UploadProgress, XhrTransport } from './xhr';
export { ApiClient } from './apiClient';
export type { ApiClientOptions, ClientLimits, Transport } from './apiClient';
export { FEED_LIMITS, FILE_LIMITS, JSON_LIMITS, ReadLimitError, boundedTransport } from './bounded';
export type { ReadLimits } from './bounded';
export { API_BASE_URL, USER_KEY, api, onSignedOut } from './api';
export type { AuthResult, FilePutOptions, StorageUsage, SyncRequest, SyncResponse, SyncScopeRequest, SyncScopeResponse, User } from './types';
export {
  DEFAULT_KDF,
  INBOX_BODY_AAD,
  KEY_PROOF_WINDOW_MS,
  LABEL_ESCROW,
  LABEL_ESCROW_INFO,
  LABEL_INBOX_MAIL,
  LABEL_KEY_PROOF_INFO,
  LABEL_RECOVERY,
  LABEL_RECOVERY_INFO,
  LABEL_SERVER,
  LABEL_SHARE_LIST,
  LABEL_SHARE_PRIV,
  LABEL_WRAP,
  WrongPassphraseError,
  codeLetters,
  createManagedRecord,
  deriveKeyFromPassphrase,
  deriveKeyProof,
  enableStrictMode,
  escrowKeyId,
  escrowUnwrap,
  escrowWrap,
  generateDataKey,
  generateEscrowKeyPair,
  generateRecoveryCode,
  generateSalt,
  keyRecordDigest,
  normalizeRecoveryCode,
  recoveryKeyFromCode,
  rewrapWithPassphrase,
  serverUnwrap,
  serverWrap,
  setEscrow,
  signKeyRecord,
  unlockWithPassphrase,
  unlockWithRecoveryCode,
  validateKeyRecord,
  validateWrappedKey,
  verifyKeyRecordProof,
} from './keyScheme';
export type { KdfParams, KeyRecord, KeyRecordProof, WrappedKey } from './keyScheme';
export {
  DEK_KEY,
  ESCROW_KEY_FINGERPRINT,
  changePassphrase,
  checkEscrowKey,
  currentCipher,
  currentDataKey,
  keyStore,
  loadKeys,
  lockThisDevice,
  resetKeys,
  saveKeyRecord,
  setDataKey,
  rememberShareKeys,
  setSupportRecovery,
  turnOffStrictMode,
  turnOnStrictMode,
  unlockDataKey,
  useKeys,
} from './keyStore';
export type { KeyState, KeyStatus, ShareKeys, UnlockRequest } from './keyStore';
export {
  LOCK_RESET_KEY,
  PKCE_KEY,
  REAUTH_KEY,
  SIGN_IN_PROVIDERS,
  authStore,
  cancelReauth,
  completeReauth,
  connectSessionUi,
  deleteAccountAndData,
  finishSignIn,
  finishSignInFromLink,
  handleReauthRequired,
  refreshUser,
  rememberUser,
  removeAvatar,
  restoreSession,
  setAvatar,
  signOutAccount,
  startEmailSignIn,
  startReauth,
  startSignIn,
  useAuth,
  validUser,
  verifyEmailSignIn,
} from './session';
export type { AuthState, AuthStatus, SessionUi, SignInProvider } from './session';
export { PAGE_SPACING_MS, PUSH_LIMITS, SYNC_LOG_MAX, SyncEngine, TRAY_MAX_INTERVAL_MS, URGENT_REMINDER_MS } from './engine';
export type { EngineClock, ShareScope, SyncApi, SyncCounts, SyncEngineOptions, SyncStatus } from './engine';
export { syncStore, useSync } from './syncStore';
export type { SyncLogEntry, SyncState } from './syncStore';
export { appSyncWiring, initSync, replanSync, syncEngine, syncNow } from './app';
export type { SyncKeyStatus, SyncKeys, SyncSession, SyncWiring } from './app';
export { syncLogCopy, syncLogText, syncStatusText } from './statusText';
export { SyncStatusLine } from './SyncStatusLine';
