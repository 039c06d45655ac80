export { AccountPage } from './AccountPage';
export { EncryptionPage } from './EncryptionPage';
export { PassphraseDialog, RecoveryCodeDialog, UnlockDialog } from './keyDialogs';
export type { PassphraseDialogProps } from './keyDialogs';
export { SettingsDialog } from './SettingsDialog';
