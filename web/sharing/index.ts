export { createShareKeys, generateListKey, shareKeyFingerprint, unwrapListKey, unwrapSharePrivateKey, validateShareKeys, wrapListKey } from './keys';
export type { ShareKeys } from './keys';
