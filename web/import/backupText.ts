// Reading a backup file's text: no store and no page needed, so that a worker can do it.
import { admitRecord, isValidId, recordFault, type EntityOfKind } from '../model';
import { isRecord } from './reading';

/** The kinds a restore brings back, in the order it plans and writes them. */
export const RESTORED_KINDS = ['lists', 'tasks', 'tags', 'habits', 'habitLogs', 'countdowns', 'goals', 'focusSessions', 'dayNotes'] as const;
export type RestoredKind = (typeof RESTORED_KINDS)[number];

export type BackupRecords = { [K in RestoredKind]: EntityOfKind[K][] };

export type BackupProblem = 'notJson' | 'notABackup' | 'newerVersion';

export interface ReadBackup {
  readonly version: number;
  readonly exportedAt: number | null;
  readonly rows: BackupRecords;
  readonly settings: Record<string, unknown> | null;
  /** Records left out because their id could never be synced. */
  readonly badIds: number;
  /** Records left out as damaged, too deep or too large to keep, or repeating an id. */
  readonly leftOut: number;
}

export type ReadBackupResult = { readonly backup: ReadBackup } | { readonly problem: BackupProblem };

/**
 * Reads a backup file's text; the problem when it is not one a program reading versions up to
 * `newest` can read. Every record passes the gate of records from outside.
 */
export function readBackupText(text: string, newest: number): ReadBackupResult {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return { problem: 'notJson' };
  }
  if (!isRecord(value) || typeof value.version !== 'number' || !Array.isArray(value.tasks) || !Array.isArray(value.lists)) return { problem: 'notABackup' };
  if (value.version > newest) return { problem: 'newerVersion' };
  let badIds = 0;
  let leftOut = 0;
  const rows = {} as Record<RestoredKind, unknown[]>;
  for (const kind of RESTORED_KINDS) {
    const items: unknown = value[kind];
    rows[kind] = [];
    if (!Array.isArray(items)) continue;
    const seen = new Set<string>();
    for (const item of items) {
      if (isRecord(item) && item.deleted === true) continue;
      // A record whose id can never be sealed would stay dirty and stop every later upload.
      if (isRecord(item) && typeof item.id === 'string' && !isValidId(item.id)) {
        badIds += 1;
        continue;
      }
      // The same gate as a loaded or synced record: what passes can be drawn and saved again.
      const admitted = admitRecord(kind, item);
      if ('fault' in admitted || seen.has(admitted.record.id)) {
        leftOut += 1;
        continue;
      }
      seen.add(admitted.record.id);
      rows[kind].push(admitted.record);
    }
  }
  let settings = Array.isArray(value.settings) ? (value.settings.find(isRecord) ?? null) : null;
  if (settings && recordFault(settings)) {
    settings = null;
    leftOut += 1;
  }
  return {
    backup: {
      version: value.version,
      exportedAt: typeof value.exportedAt === 'number' && Number.isFinite(value.exportedAt) ? value.exportedAt : null,
      rows: rows as unknown as BackupRecords,
      settings: settings as Record<string, unknown> | null,
      badIds,
      leftOut,
    },
  };
}
