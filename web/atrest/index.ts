export { atRestMode } from './state';
export type { AtRestMode } from './state';
export { startAtRest } from './startAtRest';
export {
  encryptLocalStorage,
  hasPlainValues,
  openStoredValue,
  rawLocalStorage,
  restoreValues,
  sealStoredValue,
  wrapLocalStorage,
} from './localValues';
export {
  encryptSnapshotInPlace,
  hasSealedData,
  isEncryptedSnapshot,
  loadStoredSnapshot,
  openSnapshot,
  saveStoredSnapshot,
  sealSnapshot,
  setAsideUnreadableSnapshot,
} from './snapshot';
export type { EncryptedSnapshot } from './snapshot';
export { preparedCopy, putBackPreparedCopy } from './preparedCopy';
export type { PreparedCopy } from './preparedCopy';
export { hideUpgradingNotice, showBootNotice, showLockedScreen, showUpgradingNotice } from './notices';
export { showMissingKeyScreen } from './missingKey';
export { showKeepFailed, showWrongKeyNotice } from './wrongKey';
export { keepUnreadableCopy } from './unreadable';
export type { UnreadableCopy } from './unreadable';
export { mergeRecoveredSnapshot } from './merge';
export { atRestKeyId, forgetAtRestRecovery, recoverAtRestWithAccount, recoverUnreadableCopies } from './recovery';
export type { AtRestRecoveryRecord } from './recovery';
export {
  hideAtRestSignInOffer,
  shouldOfferAtRestSignIn,
  showAtRestSignInOffer,
  takeAtRestSignInRequest,
} from './signInOffer';
export { AtRestSettingsBlock, atRestExportNote } from './SettingsBlock';
