// The JSON backup file as it is written: the settings' export and the crash screen's copy alike.
import type { Snapshot } from './types';

export const BACKUP_VERSION = 1;

/** The kinds a backup file holds, in the file's member order (settings among them). */
const BACKUP_FILE_KINDS = ['tasks', 'lists', 'tags', 'habits', 'habitLogs', 'countdowns', 'goals', 'focusSessions', 'settings', 'dayNotes'] as const;
type FileKind = (typeof BACKUP_FILE_KINDS)[number];

/** The records an export writes: a snapshot's arrays of each kind of the file. */
export type BackupSource = Pick<Snapshot, FileKind>;

/** The file text: the live records of each kind, two-space indented, members in the file's order. */
export function exportJson(snapshot: BackupSource, options: { readonly exportedAt: number }): string {
  const file: Record<string, unknown> = { version: BACKUP_VERSION, exportedAt: options.exportedAt };
  for (const kind of BACKUP_FILE_KINDS) file[kind] = (snapshot[kind] as readonly { deleted?: boolean }[]).filter((record) => !record.deleted);
  return JSON.stringify(file, null, 2);
}
