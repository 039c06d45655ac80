import type { ChangeKind, Entity, Task } from '../model';
import { CHANGE_KINDS, normalizeTask } from '../model';
import { upgradeKey } from './keys';
import { OrderedKeys } from './orderedKeys';
import { RecordMap } from './recordMap';
import type { FileOp, Snapshot, VeskData } from './types';

/** Kinds whose arrays every snapshot has had; a snapshot without one is unreadable. */
const FIRST_KINDS: ReadonlySet<ChangeKind> = new Set(['tasks', 'lists', 'tags']);

/** What a snapshot is made of, however the records are held. */
export interface SnapshotSource {
  records(kind: ChangeKind): unknown[];
  readonly kindsKnown: string[] | null;
  readonly cursor: number;
  readonly shareCursors: Record<string, number>;
  readonly dirty: string[];
  readonly imported: string[];
  readonly shadow: Record<string, unknown>;
  readonly fileOps: FileOp[];
}

/** The stored form, with its fields in the order the snapshot has always had them. */
export function assembleSnapshot(src: SnapshotSource): Snapshot {
  const all = (kind: ChangeKind): never => src.records(kind) as never;
  return {
    version: 3,
    tasks: all('tasks'),
    lists: all('lists'),
    tags: all('tags'),
    habits: all('habits'),
    habitLogs: all('habitLogs'),
    countdowns: all('countdowns'),
    focusSessions: all('focusSessions'),
    settings: all('settings'),
    goals: all('goals'),
    calendarMirrors: all('calendarMirrors'),
    dayNotes: all('dayNotes'),
    kindsKnown: src.kindsKnown,
    comments: all('comments'),
    activity: all('activity'),
    cursor: src.cursor,
    shareCursors: src.shareCursors,
    dirty: src.dirty,
    imported: src.imported,
    shadow: src.shadow as never,
    fileOps: src.fileOps,
  };
}

export function toSnapshot(s: VeskData): Snapshot {
  return assembleSnapshot({
    records: (kind) => [...s[kind].values()],
    kindsKnown: s.kindsKnown ? [...s.kindsKnown] : null,
    cursor: s.cursor,
    shareCursors: Object.fromEntries(s.shareCursors),
    dirty: [...s.dirty.keys()],
    imported: [...s.imported.keys()],
    shadow: Object.fromEntries(s.shadow),
    fileOps: [...s.fileOps],
  });
}

export class UnreadableSnapshot extends Error {}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function isFileOp(value: unknown): value is FileOp {
  return isRecord(value) && typeof value.id === 'string' && typeof value.fileId === 'string';
}

/**
 * The data fields of a stored snapshot. A snapshot that is not an object or lacks
 * the task, list or tag array throws `UnreadableSnapshot`; a single broken record
 * is dropped instead of losing the rest.
 */
export function snapshotToData(raw: unknown): Omit<VeskData, 'clockOffset' | 'currentUserId' | 'shareRoles' | 'adoptingSettings' | 'hydrated'> {
  if (!isRecord(raw)) throw new UnreadableSnapshot('snapshot is not an object');
  const maps = {} as Record<ChangeKind, RecordMap<Entity>>;
  for (const kind of CHANGE_KINDS) {
    const arr = raw[kind];
    if (!Array.isArray(arr)) {
      if (FIRST_KINDS.has(kind)) throw new UnreadableSnapshot(`snapshot has no ${kind}`);
      maps[kind] = RecordMap.empty();
      continue;
    }
    const m = new Map<string, Entity>();
    for (const item of arr) {
      if (!isRecord(item) || typeof item.id !== 'string') continue;
      if (kind === 'tasks') {
        try {
          normalizeTask(item as unknown as Task);
        } catch {
          continue;
        }
      }
      m.set(item.id, item as unknown as Entity);
    }
    maps[kind] = RecordMap.from(m);
  }
  const dirtyKeys: string[] = [];
  if (Array.isArray(raw.dirty)) for (const k of raw.dirty) if (typeof k === 'string') dirtyKeys.push(upgradeKey(k));
  const dirty = OrderedKeys.from(dirtyKeys);
  const shadowEntries = new Map<string, Entity>();
  if (isRecord(raw.shadow)) {
    for (const [k, v] of Object.entries(raw.shadow)) if (isRecord(v)) shadowEntries.set(upgradeKey(k), v as unknown as Entity);
  }
  const shadow = RecordMap.from(shadowEntries);
  const imported = new Map<string, true>();
  if (Array.isArray(raw.imported)) for (const id of raw.imported) if (typeof id === 'string') imported.set(id, true);
  const shareCursors = new Map<string, number>();
  if (isRecord(raw.shareCursors)) {
    for (const [k, v] of Object.entries(raw.shareCursors)) if (typeof v === 'number') shareCursors.set(k, v);
  }
  const kindsKnown = Array.isArray(raw.kindsKnown) ? raw.kindsKnown.filter((k): k is string => typeof k === 'string') : null;
  return {
    ...(maps as unknown as VeskData),
    kindsKnown,
    dirty,
    shadow,
    imported,
    shareCursors,
    fileOps: Array.isArray(raw.fileOps) ? raw.fileOps.filter(isFileOp) : [],
    cursor: typeof raw.cursor === 'number' ? raw.cursor : 0,
  };
}
