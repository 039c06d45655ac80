// Photos of countdowns, resolutions and bucket-list items: upright, within 1,600 px, re-encoded as
// JPEG (which also drops what the camera wrote into the file), sealed, uploaded and cached.
import { useEffect, useState } from 'react';
import { t } from '../i18n';
import type { FilePutOptions, StorageUsage } from '../sync';
import { cachedPhoto, cachePhoto, uncachePhoto } from './fileCache';
import { newImageId, openImage, resealImage, sealImage } from './fileSeal';
import { IMAGE_MAX_EDGE, IMAGE_QUALITY } from './files';
import type { ImageRef } from './files';

export interface PhotoDeps {
  readonly api: {
    putFile(id: string, bytes: Uint8Array, options?: FilePutOptions): Promise<StorageUsage>;
    getFile(id: string): Promise<Uint8Array>;
    deleteFile(id: string): Promise<void>;
  };
}

/** The size that fits within the edge on its longer side, never enlarged, at least 1 px. */
export function fitImage(w: number, h: number, edge = IMAGE_MAX_EDGE): { w: number; h: number } {
  const scale = Math.min(1, edge / Math.max(w, h, 1));
  return { w: Math.max(1, Math.round(w * scale)), h: Math.max(1, Math.round(h * scale)) };
}

/** The picture upright (the file's orientation applied), fitted and encoded as JPEG. */
export async function uprightJpeg(file: Blob): Promise<{ bytes: Uint8Array; w: number; h: number }> {
  let bitmap: ImageBitmap;
  try {
    bitmap = await createImageBitmap(file, { imageOrientation: 'from-image' });
  } catch {
    throw new Error(t('countdownPhoto.unreadable'));
  }
  try {
    const size = fitImage(bitmap.width, bitmap.height);
    const canvas = document.createElement('canvas');
    canvas.width = size.w;
    canvas.height = size.h;
    const context = canvas.getContext('2d');
    if (!context) throw new Error('no canvas');
    context.drawImage(bitmap, 0, 0, size.w, size.h);
    const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/jpeg', IMAGE_QUALITY));
    if (!blob) throw new Error('no jpeg');
    return { bytes: new Uint8Array(await blob.arrayBuffer()), ...size };
  } catch {
    throw new Error(t('countdownPhotos.couldNotReadThatPicture'));
  } finally {
    bitmap.close();
  }
}

function base64(bytes: Uint8Array): string {
  let text = '';
  // In slices: one call with every byte as an argument overflows the stack on a large picture.
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

export interface PhotoOptions {
  /** The kind of record the photo belongs to; given, the service counts the file as a photo. */
  kind?: string;
  share?: string;
}

export function createPhotos(deps: PhotoDeps) {
  const urls = new Map<string, string>();

  function remember(id: string, jpeg: Uint8Array): string {
    const known = urls.get(id);
    if (known) return known;
    const url = URL.createObjectURL(new Blob([jpeg as BlobPart], { type: 'image/jpeg' }));
    urls.set(id, url);
    return url;
  }

  async function upload(id: string, sealed: Uint8Array, options: PhotoOptions): Promise<void> {
    const put: FilePutOptions = options.kind ? { kind: options.kind, photo: true, ...(options.share ? { share: options.share } : {}) } : {};
    await deps.api.putFile(id, sealed, put);
    await cachePhoto(id, sealed);
  }

  async function uploadPhoto(file: Blob, options: PhotoOptions = {}): Promise<ImageRef> {
    const { bytes, w, h } = await uprightJpeg(file);
    const id = newImageId();
    const { sealed, key } = await sealImage(bytes, id);
    await upload(id, sealed, options);
    remember(id, bytes);
    return { id, key, w, h };
  }

  async function sealedPhoto(image: ImageRef): Promise<Uint8Array> {
    const cached = await cachedPhoto(image.id);
    if (cached) return cached;
    const sealed = await deps.api.getFile(image.id);
    await cachePhoto(image.id, sealed);
    return sealed;
  }

  async function deletePhoto(image: ImageRef): Promise<void> {
    const url = urls.get(image.id);
    if (url) URL.revokeObjectURL(url);
    urls.delete(image.id);
    await uncachePhoto(image.id);
    await deps.api.deleteFile(image.id).catch(() => undefined);
  }

  /** The same picture under a new id and key, for a copy of the record that holds it. */
  async function copyPhoto(image: ImageRef, options: PhotoOptions = {}): Promise<ImageRef> {
    const copy = await resealImage(await sealedPhoto(image), image);
    await upload(copy.id, copy.sealed, options);
    return { id: copy.id, key: copy.key, w: image.w, h: image.h };
  }

  async function photoDataUrl(image: ImageRef): Promise<string | null> {
    try {
      return `data:image/jpeg;base64,${base64(await openImage(await sealedPhoto(image), image))}`;
    } catch {
      return null;
    }
  }

  async function photoUrl(image: ImageRef): Promise<string> {
    return urls.get(image.id) ?? remember(image.id, await openImage(await sealedPhoto(image), image));
  }

  return { uploadPhoto, deletePhoto, copyPhoto, photoDataUrl, photoUrl };
}

/** Waits before each new try of a photo that did not load, then gives up. */
export const PHOTO_RETRY_MS = [1500, 4000, 10_000, 30_000, 60_000] as const;

/** The photo's object URL once loaded; a failed load is tried again a few times. */
export function usePhotoUrlWith(photoUrl: (image: ImageRef) => Promise<string>, image: ImageRef | null): string | null {
  const [url, setUrl] = useState<string | null>(null);
  const id = image?.id ?? null;
  useEffect(() => {
    setUrl(null);
    if (!image) return;
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const attempt = (n: number) => {
      photoUrl(image).then(
        (u) => !stopped && setUrl(u),
        () => {
          if (!stopped && n < PHOTO_RETRY_MS.length) timer = setTimeout(() => attempt(n + 1), PHOTO_RETRY_MS[n]);
        },
      );
    };
    attempt(0);
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
    // The photo is the same while its id is.
  }, [id, photoUrl]);
  return url;
}
