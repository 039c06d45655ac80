// Sealed files: the 12-byte IV followed by the AES-256-GCM output of the bytes, under a fresh key
// per file, bound to the file's id through the associated data so a file cannot pose as another.
import { gcm } from '@noble/ciphers/aes.js';
import { fromB64url, IV_BYTES, KEY_BYTES, randomBytes, toB64url, utf8 } from '../model';
import type { Attachment } from '../model';
import type { ImageRef } from './files';

const FILE_LABEL = 'quorvane.file.v1:';
const IMAGE_LABEL = 'quorvane.image.v1:';
const ID_BYTES = 16;

/** An AES-256-GCM of one key: seal and open whole buffers. */
export interface AesGcm {
  encrypt(key: Uint8Array, iv: Uint8Array, aad: Uint8Array, plain: Uint8Array): Promise<Uint8Array>;
  decrypt(key: Uint8Array, iv: Uint8Array, aad: Uint8Array, sealed: Uint8Array): Promise<Uint8Array>;
}

/** The page's own cipher: synchronous, so a large file holds the page while it runs. */
export const pageAesGcm: AesGcm = {
  encrypt: (key, iv, aad, plain) => Promise.resolve(gcm(key, iv, aad).encrypt(plain)),
  decrypt: (key, iv, aad, sealed) => Promise.resolve(gcm(key, iv, aad).decrypt(sealed)),
};

function webAesGcm(subtle: SubtleCrypto): AesGcm {
  const importKey = (key: Uint8Array, use: KeyUsage) => subtle.importKey('raw', key as BufferSource, 'AES-GCM', false, [use]);
  return {
    async encrypt(key, iv, aad, plain) {
      const params = { name: 'AES-GCM', iv: iv as BufferSource, additionalData: aad as BufferSource };
      return new Uint8Array(await subtle.encrypt(params, await importKey(key, 'encrypt'), plain as BufferSource));
    },
    async decrypt(key, iv, aad, sealed) {
      const params = { name: 'AES-GCM', iv: iv as BufferSource, additionalData: aad as BufferSource };
      return new Uint8Array(await subtle.decrypt(params, await importKey(key, 'decrypt'), sealed as BufferSource));
    },
  };
}

/** The platform's asynchronous AES-GCM when there is one (it works off the page's thread), else the page's own. */
export function pickAesGcm(subtle: SubtleCrypto | undefined = globalThis.crypto?.subtle): AesGcm {
  return subtle && typeof subtle.encrypt === 'function' ? webAesGcm(subtle) : pageAesGcm;
}

export function newFileId(): string {
  return toB64url(randomBytes(ID_BYTES));
}

export const newImageId = newFileId;

async function seal(cipher: AesGcm, label: string, bytes: Uint8Array): Promise<{ sealed: Uint8Array; key: string }> {
  const key = randomBytes(KEY_BYTES);
  const iv = randomBytes(IV_BYTES);
  const ct = await cipher.encrypt(key, iv, utf8(label), bytes);
  const sealed = new Uint8Array(IV_BYTES + ct.length);
  sealed.set(iv, 0);
  sealed.set(ct, IV_BYTES);
  return { sealed, key: toB64url(key) };
}

async function open(cipher: AesGcm, label: string, sealed: Uint8Array, key: string, tooShort: string): Promise<Uint8Array> {
  if (sealed.length <= IV_BYTES) throw new Error(tooShort);
  return cipher.decrypt(fromB64url(key), sealed.subarray(0, IV_BYTES), utf8(label), sealed.subarray(IV_BYTES));
}

export function sealAttachment(bytes: Uint8Array, fileId: string, cipher: AesGcm = pickAesGcm()): Promise<{ sealed: Uint8Array; key: string }> {
  return seal(cipher, FILE_LABEL + fileId, bytes);
}

/** Throws on a short buffer, the wrong key, the wrong id or altered bytes. */
export function openAttachment(sealed: Uint8Array, attachment: Pick<Attachment, 'id' | 'key'>, cipher: AesGcm = pickAesGcm()): Promise<Uint8Array> {
  return open(cipher, FILE_LABEL + attachment.id, sealed, attachment.key, 'attachment too short');
}

// Photos are small (within 1,600 px) and always use the page's own cipher.
export function sealImage(bytes: Uint8Array, imageId: string): Promise<{ sealed: Uint8Array; key: string }> {
  return seal(pageAesGcm, IMAGE_LABEL + imageId, bytes);
}

export function openImage(sealed: Uint8Array, image: Pick<ImageRef, 'id' | 'key'>): Promise<Uint8Array> {
  return open(pageAesGcm, IMAGE_LABEL + image.id, sealed, image.key, 'image too short');
}

/** The photo's bytes sealed again under a new id and key, for a copy of the record that holds it. */
export async function resealImage(sealed: Uint8Array, image: Pick<ImageRef, 'id' | 'key'>): Promise<{ id: string; sealed: Uint8Array; key: string }> {
  const bytes = await openImage(sealed, image);
  const id = newImageId();
  return { id, ...(await sealImage(bytes, id)) };
}
