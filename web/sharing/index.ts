export { createShareKeys, generateListKey, isPublicShareKey, shareKeyFingerprint, unwrapListKey, unwrapSharePrivateKey, validateShareKeys, wrapListKey } from './keys';
export type { ShareKeys } from './keys';
export { SHARE_KEYS_KEY, SHARE_PINS_KEY } from './localKeys';
export { validateShare } from './validate';
export type { HeldWrappedKey, KeyWarning, MemberRole, PendingKey, Share, ShareMember, ShareRoleName, SharesState, ShareStatus } from './types';
export { createSharing } from './sharing';
export type { MemberInfo, Sharing, SharingApi, SharingDeps } from './sharing';
export { describeActivity } from './activity';
export type { ActivityPeople } from './activity';
export {
  acceptInvitation,
  clearShares,
  declineInvitation,
  dropShareKeys,
  getSharePrivateKey,
  getShareScopes,
  handOverPendingKeys,
  initShares,
  invite,
  leaveShare,
  memberOf,
  refreshShares,
  removeMember,
  setMemberRole,
  shareFor,
  shareList,
  shareSyncWiring,
  sharesStore,
  trustNewKey,
  unshareList,
  useShareFor,
  useShares,
} from './app';
export {
  ATTACHMENT_CACHE_MAX_BYTES,
  ATTACHMENT_MAX_BYTES,
  ATTACHMENT_MAX_SEALED_BYTES,
  ATTACHMENTS_PER_TASK,
  DEFAULT_MIME,
  FILE_ID_RE,
  IMAGE_ID_RE,
  IMAGE_MAX_EDGE,
  IMAGE_QUALITY,
  SEAL_OVERHEAD,
  attachmentFamily,
  attachmentOk,
  formatBytes,
  inlineKind,
  largestTasks,
  localAttachmentBytes,
  normaliseMime,
  referencedFileIds,
  safeFileName,
  validAttachment,
  validCountdownImage,
} from './files';
export type { AttachmentFamily, ImageRef, TaskBytes } from './files';
export { newFileId, newImageId, openAttachment, openImage, pickAesGcm, resealImage, sealAttachment, sealImage } from './fileSeal';
export { copyText, pickFolderWriter, saveFile, saveTextFile } from './saving';
export type { FolderWriter } from './saving';
export { AttachmentUnavailable, pickFiles } from './attachments';
export type { UploadProgress } from './attachments';
export { _resetNamedPhotos, backoffMs, runFileOps } from './fileOps';
export { connectFileUi } from './fileUi';
export type { FileUi } from './fileUi';
export { fitImage } from './photos';
export { noteStorageUsage, storageUsageStore, useStorageUsage } from './storageUsage';
export type { StorageUsageState } from './storageUsage';
export {
  attachFiles,
  attachmentBytes,
  canAttachTo,
  clearAttachmentCache,
  copyPhoto,
  deletePhoto,
  downloadAttachment,
  drainFileOps,
  fetchStorageUsage as refreshStorageUsage,
  fetchStorageUsageIfStale as refreshStorageUsageIfStale,
  fileSyncWiring,
  forgetAttachment,
  forgetFilesOfSession,
  openPdf,
  photoDataUrl,
  previewUrl,
  uploadPhoto,
  usePhotoUrl,
} from './filesApp';
export { attachmentsToDownload, cleanUpFiles, downloadAll, strayFiles } from './storageActions';
export type { CleanUpResult, DownloadItem, DownloadResult } from './storageActions';
export { PASSCODE_MIN, checkPasscode, hashPasscode, refreshedPasscodeHash } from './passcode';
export { isLockedList, listLock, lockedListIds, withoutLists, withoutLockedLists } from '../model';
export type { ListLock } from '../model';
export { closeAllLockedLists, closeLockedList, closedListIds, isListOpen, lockSession, openLockedList, useOpenLists, withoutClosedLists } from './listLocks';
export type { LockSessionState } from './listLocks';
export { lockedView } from './lockedView';
export { hiddenReminderText, reminderMayName } from '../reminders';
export {
  DEFAULT_RELOCK_AFTER,
  LOCK_PREFS_KEY,
  RELOCK_AFTER,
  appLockOn,
  appLockStore,
  appPasscode,
  applyLockReset,
  connectLockUi,
  lockUi,
  hideNamesWhileLocked,
  isAppPasscode,
  loadAppLock,
  lockAppNow,
  lockNow,
  relock,
  relockLabel,
  removeAppPasscode,
  requestLockReset,
  setAppLockPrefs,
  setAppPasscode,
  unlockApp,
  unlockList,
  useAppLock,
  validRelockAfter,
} from './appLock';
export type { AppLockPrefs, AppLockState, LockReset, LockUi } from './appLock';
export { IDLE_CHECK_MS, installLockedViews, startLockWatch } from './lockWatch';
export type { LockWatchHost } from './lockWatch';
export { LockResetPanel, PasscodeFields, PasscodeForm, passcodeProblem, setLockReauthPanel } from './LockForms';
export type { PasscodeFormProps } from './LockForms';
export { lockChange, lockDraftOf, lockDraftReady, saveListLock } from './listLockSave';
export type { LockChoice, LockDraft } from './listLockSave';
