// Files attached to tasks: sealed on this device, uploaded one at a time, cached sealed, and opened
// only with the key the task's record holds.
import { inDesktopShell, mkdir, openPath, writeFile } from '../framework';
import { getLocale, t } from '../i18n';
import type { Attachment, Task } from '../model';
import type { VeskStore } from '../store';
import type { FilePutOptions, StorageUsage } from '../sync';
import { cacheAttachment, cachedAttachment, clearCachedAttachments, uncacheAttachment } from './fileCache';
import { newFileId } from './fileSeal';
import { ATTACHMENT_MAX_BYTES, ATTACHMENTS_PER_TASK, FILE_ID_RE, attachmentName, formatBytes, inlineKind, normaliseMime, UNREFERENCED_UPLOAD_GRACE_MS } from './files';
import { fileUi } from './fileUi';
import { saveFile } from './saving';
import { openFile, sealFile, startSealWorker, type StartSealWorker } from './sealWorker';
import { noteStorageUsage } from './storageUsage';
import type { Share } from './types';

/** The service no longer holds the file: never stored ("missing", 404) or removed for good ("purged", 410). */
export class AttachmentUnavailable extends Error {
  constructor(readonly reason: 'missing' | 'purged') {
    super(reason === 'purged' ? 'attachment purged' : 'attachment missing');
    this.name = 'AttachmentUnavailable';
  }
}

export interface AttachmentDeps {
  readonly store: VeskStore;
  readonly api: {
    putFile(id: string, bytes: Uint8Array, options?: FilePutOptions): Promise<StorageUsage>;
    getFile(id: string): Promise<Uint8Array>;
  };
  signedIn(): boolean;
  shareFor(id: string): Share | null;
  now(): number;
  /** The program's cache folder as an absolute path, where the shell can tell it; else null. */
  appCacheDir?: () => Promise<string | null>;
  /** Where large files are sealed and opened; a worker of the page's unless a test gives another. */
  startSealWorker?: StartSealWorker;
}

export type UploadProgress = (fileName: string, fraction: number | null) => void;

function statusOf(error: unknown): number | null {
  const status = (error as { status?: unknown } | null)?.status;
  return typeof status === 'number' ? status : null;
}

function codeOf(error: unknown): string | null {
  const code = (error as { code?: unknown } | null)?.code;
  return typeof code === 'string' ? code : null;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export function createAttachments(deps: AttachmentDeps) {
  const previews = new Map<string, string>();
  const startWorker = deps.startSealWorker ?? startSealWorker;

  /** Whether files may be added to the task now; with `prompt` the user is told why not. */
  function canAttachTo(task: Task, prompt = false): boolean {
    if (!deps.signedIn()) {
      if (prompt) fileUi().showToast(t('attachments.signIn'));
      return false;
    }
    if (task.shareId) {
      const share = deps.shareFor(task.shareId);
      return !!share && share.role !== 'viewer';
    }
    return true;
  }

  async function uploadOne(task: Task, file: File, progress: UploadProgress): Promise<'added' | 'full' | 'stop' | 'failed'> {
    const { store } = deps;
    const id = newFileId();
    store.getState().enqueueFileOps([id], 'deleteIfUnreferenced', { delayMs: UNREFERENCED_UPLOAD_GRACE_MS });
    progress(file.name, 0);
    try {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const { sealed, key } = await sealFile(bytes, id, startWorker);
      progress(file.name, 0.05);
      const options: FilePutOptions = {
        kind: 'attachment',
        onProgress: (sent, total) => progress(file.name, 0.05 + 0.95 * (total > 0 ? sent / total : 1)),
        ...(task.shareId ? { share: task.shareId } : {}),
      };
      const reply = await deps.api.putFile(id, sealed, options);
      void cacheAttachment(id, sealed, deps.now());
      const added = store.getState().addAttachment(task.id, {
        id,
        key,
        name: attachmentName(file.name),
        size: file.size,
        type: normaliseMime(file.type),
        addedAt: deps.now(),
      });
      if (!added) {
        // The pending safety net deletes the upload that no task took.
        fileUi().showToast(t('attachments.tooMany', { count: ATTACHMENTS_PER_TASK }));
        return 'full';
      }
      noteStorageUsage(reply);
      return 'added';
    } catch (error) {
      store.getState().cancelFileOps([id], 'deleteIfUnreferenced');
      if (codeOf(error) === 'storage_full') {
        fileUi().showToast(messageOf(error), { label: t('attachments.manageStorage'), run: () => fileUi().openStorageSettings() }, true);
        return 'stop';
      }
      fileUi().showToast(t('attachments.uploadFailed', { name: file.name }));
      return 'failed';
    } finally {
      progress(file.name, null);
    }
  }

  /** Uploads the files in order, each checked on its own; one failing file does not stop the rest. */
  async function attachFiles(task: Task, files: readonly File[], progress: UploadProgress = () => undefined): Promise<number> {
    if (!canAttachTo(task, true)) return 0;
    let room = ATTACHMENTS_PER_TASK - (task.attachments?.length ?? 0);
    let added = 0;
    for (const file of files) {
      if (room <= 0) {
        fileUi().showToast(t('attachments.tooMany', { count: ATTACHMENTS_PER_TASK }));
        break;
      }
      if (file.size > ATTACHMENT_MAX_BYTES) {
        fileUi().showToast(t('attachments.tooLarge', { name: file.name, size: formatBytes(ATTACHMENT_MAX_BYTES, getLocale()) }));
        continue;
      }
      if (file.size === 0) {
        fileUi().showToast(t('attachments.empty', { name: file.name }));
        continue;
      }
      const result = await uploadOne(task, file, progress);
      if (result === 'full' || result === 'stop') break;
      if (result === 'added') {
        room -= 1;
        added += 1;
      }
    }
    return added;
  }

  async function sealedBytes(attachment: Attachment): Promise<Uint8Array> {
    const cached = await cachedAttachment(attachment.id);
    if (cached) return cached;
    let sealed: Uint8Array;
    try {
      sealed = await deps.api.getFile(attachment.id);
    } catch (error) {
      const status = statusOf(error);
      if (status === 404) throw new AttachmentUnavailable('missing');
      if (status === 410) throw new AttachmentUnavailable('purged');
      throw error;
    }
    // Opening may hand these bytes to the sealing worker, which takes them from the page: the
    // cache's write takes its copy first (a copy of megabytes made here would stall the page).
    await cacheAttachment(attachment.id, sealed, deps.now());
    return sealed;
  }

  /** The file's own bytes; throws `AttachmentUnavailable` when the service no longer has it. */
  async function attachmentBytes(attachment: Attachment): Promise<Uint8Array> {
    if (!FILE_ID_RE.test(attachment.id)) throw new AttachmentUnavailable('missing');
    return openFile(await sealedBytes(attachment), attachment, startWorker);
  }

  async function previewUrl(attachment: Attachment): Promise<string> {
    if (inlineKind(attachment.type) !== 'image') throw new Error('not an image');
    const known = previews.get(attachment.id);
    if (known) return known;
    const bytes = await attachmentBytes(attachment);
    const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: attachment.type }));
    previews.set(attachment.id, url);
    return url;
  }

  async function downloadAttachment(attachment: Attachment): Promise<boolean> {
    return saveFile(attachment.name, await attachmentBytes(attachment), attachment.type);
  }

  /**
   * Opens a PDF with the desktop's viewer (in a browser, a new tab). Anything that is not a PDF,
   * by type or by its first bytes, is downloaded instead: a file named .pdf is never run as
   * something else.
   */
  async function openPdf(attachment: Attachment): Promise<void> {
    if (inlineKind(attachment.type) !== 'pdf') {
      await downloadAttachment(attachment);
      return;
    }
    const bytes = await attachmentBytes(attachment);
    const isPdf = new TextDecoder().decode(bytes.subarray(0, 5)) === '%PDF-';
    if (inDesktopShell()) {
      const cache = (await deps.appCacheDir?.()) ?? null;
      // The id names a file in the cache folder: only the fixed form may reach the path.
      if (!isPdf || !FILE_ID_RE.test(attachment.id) || cache === null) {
        await saveFile(attachment.name, bytes, attachment.type);
        return;
      }
      await mkdir(`${cache}/opened`, { recursive: true });
      const path = `${cache}/opened/${attachment.id}.pdf`;
      await writeFile(path, bytes);
      await openPath(path);
      return;
    }
    const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: 'application/pdf' }));
    // Without "noopener" (which makes the answer null whatever happened), then cut off by hand.
    const opened = isPdf ? window.open(url, '_blank') : null;
    if (opened) opened.opener = null;
    else await saveFile(attachment.name, bytes, attachment.type);
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
  }

  function forgetAttachment(fileId: string): Promise<void> {
    const url = previews.get(fileId);
    if (url) URL.revokeObjectURL(url);
    previews.delete(fileId);
    return uncacheAttachment(fileId);
  }

  function clearAttachmentCache(): Promise<void> {
    for (const url of previews.values()) URL.revokeObjectURL(url);
    previews.clear();
    return clearCachedAttachments();
  }

  return { canAttachTo, attachFiles, attachmentBytes, previewUrl, downloadAttachment, openPdf, forgetAttachment, clearAttachmentCache };
}

export type Attachments = ReturnType<typeof createAttachments>;

/** Lets the user choose files; resolves with none when the chooser is closed without a choice. */
export function pickFiles(): Promise<File[]> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.multiple = true;
    input.style.display = 'none';
    let done = false;
    const finish = (files: File[]) => {
      if (done) return;
      done = true;
      window.removeEventListener('focus', onFocus);
      input.remove();
      resolve(files);
    };
    // A cancelled chooser sends no event; the window getting its focus back tells it closed.
    const onFocus = () => setTimeout(() => finish([...(input.files ?? [])]), 500);
    input.addEventListener('change', () => finish([...(input.files ?? [])]));
    window.addEventListener('focus', onFocus);
    document.body.appendChild(input);
    input.click();
  });
}
