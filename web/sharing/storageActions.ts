// The storage page's two sweeps: every attachment to a folder, and the files no task uses.
import type { List, Task } from '../model';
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

/**
 * Writes each item's bytes below the folder. Files the service no longer gives (or that cannot be
 * written safely) are counted, not fatal: the rest still arrive.
 */
export async function downloadAll(
  items: readonly DownloadItem[],
  writer: FolderWriter,
  bytesOf: (item: DownloadItem) => Promise<Uint8Array>,
  onProgress: (done: number, total: number) => void,
): Promise<{ done: number; missing: number }> {
  let done = 0;
  let missing = 0;
  const taken = new Set<string>();
  for (const item of items) {
    onProgress(done + missing, items.length);
    try {
      // Two files of one name in one task must not overwrite each other.
      const [list, title, name] = item.parts;
      let unique = name;
      for (let n = 2; taken.has(`${list}\u0000${title}\u0000${unique}`); n++) {
        const dot = name.lastIndexOf('.');
        unique = dot > 0 ? `${name.slice(0, dot)} (${n})${name.slice(dot)}` : `${name} (${n})`;
      }
      taken.add(`${list}\u0000${title}\u0000${unique}`);
      await writer.write([list, title, unique], await bytesOf(item));
      done += 1;
    } catch {
      missing += 1;
    }
  }
  return { done, missing };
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
