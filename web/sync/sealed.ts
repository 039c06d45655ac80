import { fromB64url, gcmOpen, gcmSeal, toB64url, utf8 } from '../model';

/** AES-256-GCM output under a random IV; the label it was sealed with is not stored in it. */
export interface SealedBlob {
  v: 1;
  iv: string;
  ct: string;
}

function aad(label: string | undefined): Uint8Array | undefined {
  return label === undefined ? undefined : utf8(label);
}

export function encryptBytes(key: Uint8Array, bytes: Uint8Array, label?: string): SealedBlob {
  const { iv, ct } = gcmSeal(key, bytes, aad(label));
  return { v: 1, iv: toB64url(iv), ct: toB64url(ct) };
}

/** Fails alike for a wrong key, a wrong label and altered data: callers treat all as unreadable. */
export function decryptBytes(key: Uint8Array, blob: SealedBlob, label?: string): Uint8Array {
  if (blob.v !== 1) throw new Error('unsupported blob version');
  return gcmOpen(key, { iv: fromB64url(blob.iv), ct: fromB64url(blob.ct) }, aad(label));
}
