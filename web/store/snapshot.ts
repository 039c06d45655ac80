import type { ChangeKind, Entity } from '../model';
import { CHANGE_KINDS, normalizeRecord } from '../model';
import { upgradeKey } from './keys';
import { OrderedKeys } from './orderedKeys';
import { RecordMap } from './recordMap';
import { runSteps, type Steps } from './steps';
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
  return runSteps(toSnapshotInSteps(s));
}

/** Members copied between two yields of `toSnapshotInSteps`. */
const MEMBERS_PER_STEP = 1_000;

function* arrayInSteps<T>(members: Iterable<T>): Steps<T[]> {
  const out: T[] = [];
  for (const member of members) {
    if (out.push(member) % MEMBERS_PER_STEP === 0) yield;
  }
  return out;
}

/**
 * `toSnapshot` in steps, for a caller that must not hold the page while a large store is copied
 * out. The maps are persistent, so the snapshot is of `s` however many turns it takes.
 */
export function* toSnapshotInSteps(s: VeskData): Steps<Snapshot> {
  const records = new Map<ChangeKind, unknown[]>();
  for (const kind of CHANGE_KINDS) records.set(kind, yield* arrayInSteps<unknown>((s[kind] as ReadonlyMap<string, unknown>).values()));
  const dirty = yield* arrayInSteps(s.dirty.keys());
  const imported = yield* arrayInSteps(s.imported.keys());
  return assembleSnapshot({
    records: (kind) => records.get(kind)!,
    kindsKnown: s.kindsKnown ? [...s.kindsKnown] : null,
    cursor: s.cursor,
    shareCursors: Object.fromEntries(s.shareCursors),
    dirty,
    imported,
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

export type SnapshotData = Omit<VeskData, 'clockOffset' | 'currentUserId' | 'shareRoles' | 'adoptingSettings' | 'hydrated' | 'firstScreen'>;

/** Records checked between two yields of `snapshotSteps`: about a millisecond of work. */
const RECORDS_PER_STEP = 1_000;

/**
 * The data fields of a stored snapshot. A snapshot that is not an object or lacks
 * the task, list or tag array throws `UnreadableSnapshot`; a single broken record
 * is dropped instead of losing the rest.
 */
export function snapshotToData(raw: unknown): SnapshotData {
  return runSteps(snapshotSteps(raw));
}

/**
 * `snapshotToData` in steps, so that a large snapshot can be loaded in short turns. `dropped`,
 * when given, counts the records left out (no id, or not to be made sound).
 */
export function* snapshotSteps(raw: unknown, dropped?: { count: number }): Steps<SnapshotData> {
  if (!isRecord(raw)) throw new UnreadableSnapshot('snapshot is not an object');
  for (const kind of FIRST_KINDS) if (!Array.isArray(raw[kind])) throw new UnreadableSnapshot(`snapshot has no ${kind}`);
  const maps = {} as Record<ChangeKind, RecordMap<Entity>>;
  for (const kind of CHANGE_KINDS) {
    const arr = raw[kind];
    if (!Array.isArray(arr)) {
      maps[kind] = RecordMap.empty();
      continue;
    }
    const m = new Map<string, Entity>();
    for (let i = 0; i < arr.length; i++) {
      if (i % RECORDS_PER_STEP === RECORDS_PER_STEP - 1) yield;
      const item: unknown = arr[i];
      if (!isRecord(item) || typeof item.id !== 'string') {
        if (dropped) dropped.count++;
        continue;
      }
      try {
        normalizeRecord(kind, item);
      } catch {
        if (dropped) dropped.count++;
        continue;
      }
      m.set(item.id, item as unknown as Entity);
    }
    maps[kind] = yield* RecordMap.fromInSteps(m);
  }
  const dirtyKeys: string[] = [];
  if (Array.isArray(raw.dirty)) for (const k of raw.dirty) if (typeof k === 'string') dirtyKeys.push(upgradeKey(k));
  yield;
  const dirty = yield* OrderedKeys.fromInSteps(dirtyKeys);
  const shadowEntries = new Map<string, Entity>();
  if (isRecord(raw.shadow)) {
    for (const [k, v] of Object.entries(raw.shadow)) if (isRecord(v)) shadowEntries.set(upgradeKey(k), v as unknown as Entity);
  }
  const shadow = yield* RecordMap.fromInSteps(shadowEntries);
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
