// Attachment and photo records, their limits and the pure helpers every file feature shares.
import { ATTACHMENTS_PER_TASK, DEFAULT_MIME, isB64url } from '../model';
import type { Attachment, Countdown, Goal, List, Task } from '../model';

export { ATTACHMENTS_PER_TASK, DEFAULT_MIME };

/** The largest file accepted before sealing. */
export const ATTACHMENT_MAX_BYTES = 20 * 1024 * 1024;
/** The 12-byte IV and the 16-byte tag a sealed file carries beside its bytes. */
export const SEAL_OVERHEAD = 28;
export const ATTACHMENT_MAX_SEALED_BYTES = ATTACHMENT_MAX_BYTES + SEAL_OVERHEAD;
export const IMAGE_MAX_EDGE = 1600;
export const IMAGE_QUALITY = 0.82;
export const FILE_ID_RE = /^[A-Za-z0-9_-]{22}$/;
export const IMAGE_ID_RE = FILE_ID_RE;
/** The local cache of sealed attachments is kept under this many bytes. */
export const ATTACHMENT_CACHE_MAX_BYTES = 200 * 1024 * 1024;
/** An upload that never reaches a task is deleted after this long. */
export const UNREFERENCED_UPLOAD_GRACE_MS = 10 * 60_000;

const NAME_MAX = 255;
const MIME_MAX = 100;
const MIME_FORM = /^[\w.+-]+\/[\w.+-]+$/;
const KEY_LENGTH = 43;

/** A photo of a countdown, resolution or bucket-list item. */
export interface ImageRef {
  id: string;
  key: string;
  w: number;
  h: number;
}

/** A media type as stored: lower-cased and well formed, else the generic type. */
export function normaliseMime(type: unknown): string {
  if (typeof type !== 'string') return DEFAULT_MIME;
  const lower = type.trim().toLowerCase();
  return lower.length <= MIME_MAX && MIME_FORM.test(lower) ? lower : DEFAULT_MIME;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function wholeAtLeastZero(value: unknown): value is number {
  return typeof value === 'number' && Number.isInteger(value) && value >= 0;
}

function validKey(value: unknown): value is string {
  return typeof value === 'string' && value.length === KEY_LENGTH && isB64url(value);
}

/** The attachment name as stored: trimmed, at most 255 characters, "file" when empty. */
export function attachmentName(name: string): string {
  const trimmed = name.trim().slice(0, NAME_MAX);
  return trimmed === '' ? 'file' : trimmed;
}

/**
 * One attachment from outside (sync, a backup, a mail) in its stored shape, or null when it cannot
 * be opened: without a well-formed id and key no request for it is ever made.
 */
export function validAttachment(value: unknown): Attachment | null {
  if (!isRecord(value)) return null;
  if (typeof value.id !== 'string' || !FILE_ID_RE.test(value.id) || !validKey(value.key)) return null;
  const out: Attachment = {
    id: value.id,
    key: value.key,
    name: attachmentName(typeof value.name === 'string' ? value.name : ''),
    size: typeof value.size === 'number' && Number.isFinite(value.size) && value.size >= 0 ? Math.round(value.size) : 0,
    type: normaliseMime(value.type),
    addedAt: typeof value.addedAt === 'number' && Number.isFinite(value.addedAt) ? value.addedAt : 0,
  };
  if (typeof value.addedBy === 'string' && value.addedBy !== '') out.addedBy = value.addedBy;
  return out;
}

/** True only for an attachment already in its stored shape. */
export function attachmentOk(value: unknown): value is Attachment {
  if (!isRecord(value)) return false;
  const fixed = validAttachment(value);
  return (
    fixed !== null &&
    value.name === fixed.name &&
    value.type === fixed.type &&
    wholeAtLeastZero(value.size) &&
    typeof value.addedAt === 'number' &&
    Number.isFinite(value.addedAt) &&
    (value.addedBy === undefined || value.addedBy === fixed.addedBy)
  );
}

export function validCountdownImage(value: unknown): value is ImageRef {
  return isRecord(value) && typeof value.id === 'string' && IMAGE_ID_RE.test(value.id) && validKey(value.key) && wholeAtLeastZero(value.w) && wholeAtLeastZero(value.h);
}

const IMAGE_SUBTYPES = new Set(['png', 'jpeg', 'jpg', 'gif', 'webp', 'avif', 'bmp', 'heic', 'heif']);

/** How a file can be shown in the page: "image" for the picture types a preview handles. */
export function inlineKind(type: string): 'image' | 'pdf' | null {
  const [major, minor = ''] = normaliseMime(type).split('/');
  if (major === 'image' && IMAGE_SUBTYPES.has(minor)) return 'image';
  if (minor === 'pdf') return 'pdf';
  return null;
}

export type AttachmentFamily = 'image' | 'pdf' | 'audio' | 'video' | 'archive' | 'sheet' | 'slides' | 'document' | 'text' | 'file';

const FAMILY_BY_EXTENSION: Readonly<Record<string, AttachmentFamily>> = Object.fromEntries(
  (
    [
      ['archive', 'zip gz tgz 7z rar tar'],
      ['sheet', 'xls xlsx csv numbers ods'],
      ['slides', 'ppt pptx key odp'],
      ['document', 'doc docx pages odt rtf'],
      ['text', 'txt md json xml log'],
    ] as const
  ).flatMap(([family, list]) => list.split(' ').map((ext) => [ext, family])),
);

/** The icon family of an attachment, by its type first and its name's extension next. */
export function attachmentFamily(attachment: Pick<Attachment, 'name' | 'type'>): AttachmentFamily {
  const type = normaliseMime(attachment.type);
  const major = type.split('/')[0];
  if (major === 'image') return 'image';
  if (type === 'application/pdf') return 'pdf';
  if (major === 'audio') return 'audio';
  if (major === 'video') return 'video';
  const dot = attachment.name.lastIndexOf('.');
  const ext = dot >= 0 ? attachment.name.slice(dot + 1).toLowerCase() : '';
  if (ext === 'pdf') return 'pdf';
  return FAMILY_BY_EXTENSION[ext] ?? (major === 'text' ? 'text' : 'file');
}

const NAME_MAX_SAFE = 120;
const EXTENSION_MAX = 12;
// Characters no common file system takes in a name, and control characters.
// eslint-disable-next-line no-control-regex
const UNSAFE_CHARS = /[\\/:*?"<>|\u0000-\u001f\u007f]/g;

/**
 * A name that is safe as one part of a path on any desktop: no separators, reserved or control
 * characters, no leading points (so never "." or ".."), no trailing points or spaces, at most 120
 * characters keeping a short extension.
 */
export function safeFileName(name: string, fallback = 'attachment'): string {
  let out = name
    .replace(UNSAFE_CHARS, '_')
    .replace(/^\.+/, '')
    .replace(/[. ]+$/, '')
    .trim();
  if (out === '') return fallback;
  if (out.length > NAME_MAX_SAFE) {
    const dot = out.lastIndexOf('.');
    const ext = dot > 0 && out.length - dot <= EXTENSION_MAX ? out.slice(dot) : '';
    out = out.slice(0, NAME_MAX_SAFE - ext.length).trimEnd() + ext;
  }
  return out;
}

/**
 * A safe name with " (n)" before its short extension (or at its end), cut so the mark survives
 * `safeFileName`: names that must stay apart in one folder never meet again by being shortened.
 */
export function numberedFileName(safeName: string, n: number): string {
  const dot = safeName.lastIndexOf('.');
  const ext = dot > 0 && safeName.length - dot <= EXTENSION_MAX ? safeName.slice(dot) : '';
  const mark = ` (${n})`;
  const stem = safeName.slice(0, safeName.length - ext.length).slice(0, NAME_MAX_SAFE - ext.length - mark.length);
  return `${stem.trimEnd()}${mark}${ext}`;
}

/**
 * The parts of a path below a chosen folder, each made safe, or null when the joined path would
 * still leave the folder (a part that is empty after cleaning, or one that names the folder itself
 * or its parent).
 */
export function safePathParts(parts: readonly string[], fallback = 'attachment'): string[] | null {
  if (parts.length === 0) return null;
  const out = parts.map((part) => safeFileName(part, fallback));
  return out.every((part) => part !== '' && part !== '.' && part !== '..' && !part.includes('/') && !part.includes('\\')) ? out : null;
}

/**
 * Everything that can hold a stored file, as the store keeps it. The store's maps are its own
 * map type, not `Map`: they are read only through the `ReadonlyMap` methods.
 */
export interface FileHolders {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  readonly countdowns: ReadonlyMap<string, Countdown>;
  readonly goals: ReadonlyMap<string, Goal>;
}

function addPhotoId(ids: Set<string>, photo: unknown): void {
  if (isRecord(photo) && typeof photo.id === 'string') ids.add(photo.id);
}

/**
 * The file ids still held: attachments of live and binned tasks (a binned task can come back with
 * its files until the bin is emptied), and the photos of live bucket-list items, countdowns and
 * resolutions.
 */
export function referencedFileIds(holders: FileHolders): Set<string> {
  const ids = new Set<string>();
  for (const task of holders.tasks.values()) {
    if (task.deleted && typeof task.binnedAt !== 'number') continue;
    for (const a of task.attachments ?? []) ids.add(a.id);
  }
  for (const list of holders.lists.values()) if (!list.deleted) addPhotoId(ids, list.bucketPhoto);
  for (const countdown of holders.countdowns.values()) if (!countdown.deleted) addPhotoId(ids, countdown.image);
  for (const goal of holders.goals.values()) if (!goal.deleted) addPhotoId(ids, goal.photo);
  return ids;
}

export interface TaskBytes {
  task: Task;
  bytes: number;
}

/** The live tasks with the most attachment bytes, ties by title. */
export function largestTasks(tasks: ReadonlyMap<string, Task>, count = 20): TaskBytes[] {
  const rows: TaskBytes[] = [];
  for (const task of tasks.values()) {
    if (task.deleted || !task.attachments?.length) continue;
    let bytes = 0;
    for (const a of task.attachments) bytes += a.size;
    rows.push({ task, bytes });
  }
  rows.sort((a, b) => b.bytes - a.bytes || a.task.title.localeCompare(b.task.title));
  return rows.slice(0, count);
}

/** The sum of the attachment sizes of the live tasks. */
export function localAttachmentBytes(tasks: ReadonlyMap<string, Task>): number {
  let sum = 0;
  for (const task of tasks.values()) {
    if (task.deleted) continue;
    for (const a of task.attachments ?? []) sum += a.size;
  }
  return sum;
}

const UNITS = ['B', 'KB', 'MB', 'GB', 'TB'] as const;
const FRENCH_UNITS = ['o', 'Ko', 'Mo', 'Go', 'To'] as const;

/** A size in binary steps of 1,024, one decimal below 10 (none for bytes), written for the locale. */
export function formatBytes(bytes: number, locale = 'en'): string {
  const units = locale.toLowerCase().startsWith('fr') ? FRENCH_UNITS : UNITS;
  let value = Math.max(0, Number.isFinite(bytes) ? bytes : 0);
  let unit = 0;
  while (value >= 1024 && unit < units.length - 1) {
    value /= 1024;
    unit += 1;
  }
  const decimals = unit > 0 && value < 10 ? 1 : 0;
  const text = new Intl.NumberFormat(locale, { maximumFractionDigits: decimals, minimumFractionDigits: 0 }).format(decimals === 0 ? Math.round(value) : Math.round(value * 10) / 10);
  return `${text} ${units[unit]}`;
}
