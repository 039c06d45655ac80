// The page's file features on the page's service client, store and session.
import { resolveDirectory } from '../framework';
import { t } from '../i18n';
import { rawStore as store } from '../store/raw';
import { api, authStore } from '../sync';
import type { SyncWiring } from '../sync';
import { shareFor } from './app';
import { createAttachments } from './attachments';
import { runFileOps } from './fileOps';
import { fileUi } from './fileUi';
import type { ImageRef } from './files';
import { createPhotos, usePhotoUrlWith } from './photos';
import { clearStorageUsage, refreshStorageUsage, refreshStorageUsageIfStale } from './storageUsage';

const signedIn = () => authStore.getState().status === 'signed_in';

export const { canAttachTo, attachFiles, attachmentBytes, previewUrl, downloadAttachment, openPdf, forgetAttachment, clearAttachmentCache } = createAttachments({
  store,
  api,
  signedIn,
  shareFor,
  now: Date.now,
  // Asked only inside the desktop shell. Without the folder a PDF is saved rather than opened, so a
  // refusal only changes how it reaches the user.
  appCacheDir: () => resolveDirectory('AppCache').catch(() => null),
});

const photos = createPhotos({ api });
export const { uploadPhoto, deletePhoto, copyPhoto, photoDataUrl } = photos;

export function usePhotoUrl(image: ImageRef | null): string | null {
  return usePhotoUrlWith(photos.photoUrl, image);
}

export const fetchStorageUsage = () => refreshStorageUsage(() => api.fileUsage());
export const fetchStorageUsageIfStale = (maxAgeMs?: number) => refreshStorageUsageIfStale(() => api.fileUsage(), maxAgeMs);

const DRAIN_CHECK_MS = 5000;
let drainTimer: ReturnType<typeof setInterval> | null = null;

function runNow(): Promise<void> {
  return runFileOps(store, api, {
    onFailed: (op, call) => {
      if (op.op === 'scope') fileUi().showToast(call.message || t('attachments.scopeFailed'));
    },
    onShorter: () => void fetchStorageUsage(),
  });
}

/** Runs the due file operations while signed in, and checks every few seconds while any remain. */
export function drainFileOps(): void {
  if (!signedIn()) return;
  void runNow().finally(() => {
    if (store.getState().fileOps.length === 0) {
      if (drainTimer !== null) clearInterval(drainTimer);
      drainTimer = null;
      return;
    }
    drainTimer ??= setInterval(() => {
      const ops = store.getState().fileOps;
      if (!signedIn() || ops.length === 0) {
        clearInterval(drainTimer!);
        drainTimer = null;
        return;
      }
      if (ops.some((op) => op.notBefore <= Date.now())) void runNow();
    }, DRAIN_CHECK_MS);
  });
}

/** Signing out: the cached files and the usage go; the queue stays for the next session. */
export function forgetFilesOfSession(): void {
  void clearAttachmentCache();
  clearStorageUsage();
}

/** What the sync engine needs of the files: a drain after each quiet run. */
export function fileSyncWiring(): Pick<SyncWiring, 'drainFileOps'> {
  return { drainFileOps };
}
