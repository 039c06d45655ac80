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
export { attachmentsToDownload, downloadAll, strayFiles } from './storageActions';
export type { DownloadItem } from './storageActions';
