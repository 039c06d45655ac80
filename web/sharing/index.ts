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
export { safeFileName, saveFile, saveTextFile } from './saveFiles';
