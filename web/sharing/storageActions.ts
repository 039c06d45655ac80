// The storage page's two sweeps: every attachment to a folder, and the files no task uses.
import type { List, Task } from '../model';
import { whenStoreHydrated, type VeskStore } from '../store';
import { referencedIds } from './fileOps';
import { numberedFileName, safePathParts } from './files';
import type { FolderWriter } from './saving';

export interface DownloadItem {
  /** List name, task title and file name: names other members may have chosen. */
  parts: [string, string, string];
  attachment: NonNullable<Task['attachments']>[number];
}

/** Every attachment of every live task, under its list's and task's names. */
export function attachmentsToDownload(tasks: ReadonlyMap<string, Task>, lists: ReadonlyMap<string, List>, names: { inbox: string; untitled: string }): DownloadItem[] {
  const items: DownloadItem[] = [];
  for (const task of tasks.values()) {
    if (task.deleted || !task.attachments?.length) continue;
    const list = task.listId ? lists.get(task.listId) : undefined;
    const listName = list && !list.deleted && list.name.trim() !== '' ? list.name : names.inbox;
    const title = task.title.trim() === '' ? names.untitled : task.title;
    for (const attachment of task.attachments) items.push({ parts: [listName, title, attachment.name], attachment });
  }
  return items;
}

export interface DownloadResult {
  /** Files written. */
  done: number;
  /** Files the service no longer gave. */
  missing: number;
  /** Files fetched but not written (the folder refused them, or their names lead outside it). */
  unwritten: number;
}

/**
 * Writes each item's bytes below the folder. Names are compared as they are written (made safe),
 * so two that only differ in characters a file system does not take get distinct names instead of
 * one overwriting the other. A file that is gone or cannot be written is counted, not fatal: the
 * rest still arrive.
 */
export async function downloadAll(
  items: readonly DownloadItem[],
  writer: FolderWriter,
  bytesOf: (item: DownloadItem) => Promise<Uint8Array>,
  onProgress: (done: number, total: number) => void,
): Promise<DownloadResult> {
  const result: DownloadResult = { done: 0, missing: 0, unwritten: 0 };
  const taken = new Set<string>();
  for (const item of items) {
    onProgress(result.done + result.missing + result.unwritten, items.length);
    let bytes: Uint8Array;
    try {
      bytes = await bytesOf(item);
    } catch {
      result.missing += 1;
      continue;
    }
    const path = safePathParts(item.parts);
    if (!path) {
      result.unwritten += 1;
      continue;
    }
    // Paths are compared lower-cased: a folder that ignores case must not merge two files either.
    const folder = path.slice(0, -1).join('\u0000').toLowerCase();
    const name = path[path.length - 1]!;
    let unique = name;
    for (let n = 2; taken.has(`${folder}\u0000${unique.toLowerCase()}`); n++) unique = numberedFileName(name, n);
    taken.add(`${folder}\u0000${unique.toLowerCase()}`);
    try {
      await writer.write([...path.slice(0, -1), unique], bytes);
      result.done += 1;
    } catch {
      result.unwritten += 1;
    }
  }
  return result;
}

export interface ListedFile {
  id: string;
  purged: boolean;
  uploadedAt: number;
}

const STRAY_AGE_MS = 60 * 60_000;

function listedFile(value: unknown): ListedFile | null {
  if (typeof value !== 'object' || value === null) return null;
  const v = value as Record<string, unknown>;
  if (typeof v.id !== 'string') return null;
  const at = typeof v.uploadedAt === 'number' ? v.uploadedAt : typeof v.createdAt === 'number' ? v.createdAt : 0;
  return { id: v.id, purged: v.purged === true, uploadedAt: at };
}

/** The service's attachment files that no task uses and that are purged or old enough not to be an upload under way. */
export async function strayFiles(listFiles: (kind: string, cursor?: string) => Promise<{ files: unknown[]; next?: string | null }>, referenced: ReadonlySet<string>, now: number): Promise<string[]> {
  const stray: string[] = [];
  let cursor: string | undefined;
  const seen = new Set<string>();
  do {
    const page = await listFiles('attachment', cursor);
    for (const raw of page.files) {
      const file = listedFile(raw);
      if (!file || referenced.has(file.id)) continue;
      if (file.purged || now - file.uploadedAt > STRAY_AGE_MS) stray.push(file.id);
    }
    // A cursor seen before would loop for ever.
    cursor = page.next && !seen.has(page.next) ? page.next : undefined;
    if (cursor) seen.add(cursor);
  } while (cursor);
  return stray;
}

export interface CleanUpDeps {
  listFiles(kind: string, cursor?: string): Promise<{ files: unknown[]; next?: string | null }>;
  deleteFile(id: string): Promise<void>;
  /** Asks whether to delete this many stray files. */
  confirm(count: number): Promise<boolean>;
  now(): number;
}

/** What a clean-up found and deleted; `deleted` is null when the person kept the files. */
export interface CleanUpResult {
  found: number;
  deleted: number | null;
}

/**
 * The files a clean-up must leave: those any record still holds, and those the file queue will
 * settle itself (a removed attachment waits out its grace time, so an undo can bring it back).
 */
function heldFiles(store: VeskStore): ReadonlySet<string> {
  const state = store.getState();
  const held = new Set(referencedIds(state));
  for (const op of state.fileOps) held.add(op.fileId);
  return held;
}

/**
 * Deletes the account's attachment files that nothing holds, after asking. It waits for the
 * stored records to be loaded, and reads the store again after every wait: a record that arrived
 * while the person was asked, or while an earlier file was deleted, keeps its file.
 */
export async function cleanUpFiles(store: VeskStore, deps: CleanUpDeps): Promise<CleanUpResult> {
  await whenStoreHydrated(store);
  const found = await strayFiles(deps.listFiles, heldFiles(store), deps.now());
  if (found.length === 0 || !(await deps.confirm(found.length))) return { found: found.length, deleted: found.length === 0 ? 0 : null };
  let deleted = 0;
  for (const id of found) {
    if (heldFiles(store).has(id)) continue;
    try {
      await deps.deleteFile(id);
      deleted += 1;
    } catch {
      // What stays is found again by the next clean-up.
    }
  }
  return { found: found.length, deleted };
}
