// The store can be edited before the stored data is all in: from the first frame, or from a
// first screen loaded ahead of the rest. What was edited meanwhile is laid over the data once it
// arrives, record by record and field by field, so an edit is never lost and the data that
// arrives never loses to a first screen for records nobody edited.
import type { ChangeKind, Entity } from '../model';
import { CHANGE_KINDS, SETTINGS_ID, mergeSettings } from '../model';
import { keyOf } from './keys';
import { OrderedKeys } from './orderedKeys';
import { RecordMap } from './recordMap';
import type { SnapshotData } from './snapshot';
import type { FileOp, VeskData } from './types';

/**
 * Thrown by an action that would read every record of a kind not all loaded yet (deleting a
 * list with its tasks, renaming a tag on every task): it runs again once the data is in.
 */
export class NotAllLoaded extends Error {
  constructor() {
    super('not all records are loaded yet');
  }
}

/**
 * The map of a kind not all loaded, as an action sees it: single records can be read, going
 * through all of them throws `NotAllLoaded`. `loaded` is what is there so far.
 */
export class PartLoaded<V> implements ReadonlyMap<string, V> {
  constructor(readonly loaded: ReadonlyMap<string, V>) {}
  get size(): number {
    return this.loaded.size;
  }
  get(key: string): V | undefined {
    return this.loaded.get(key);
  }
  has(key: string): boolean {
    return this.loaded.has(key);
  }
  forEach(): void {
    throw new NotAllLoaded();
  }
  entries(): MapIterator<[string, V]> {
    throw new NotAllLoaded();
  }
  keys(): MapIterator<string> {
    throw new NotAllLoaded();
  }
  values(): MapIterator<V> {
    throw new NotAllLoaded();
  }
  [Symbol.iterator](): MapIterator<[string, V]> {
    throw new NotAllLoaded();
  }
  get [Symbol.toStringTag](): string {
    return 'PartLoaded';
  }
}

/** The map itself, or what is loaded of it so far. */
export function loadedPart<V>(map: ReadonlyMap<string, V>): ReadonlyMap<string, V> {
  return map instanceof PartLoaded ? (map.loaded as ReadonlyMap<string, V>) : map;
}

function sameValue(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
  return JSON.stringify(a) === JSON.stringify(b);
}

/**
 * The loaded data with each record that equals the one already shown (a first screen's) taken as
 * that very object: the rows and panels drawn from it then see no change when the data arrives
 * and are not drawn again. Only the records `shown` holds are compared.
 */
export function keepingShownRecords(loaded: SnapshotData, shown: VeskData): SnapshotData {
  const maps: Partial<Record<ChangeKind, RecordMap<Entity>>> = {};
  for (const kind of CHANGE_KINDS) {
    const mine = shown[kind] as ReadonlyMap<string, Entity>;
    if (mine.size === 0 || mine === loaded[kind]) continue;
    const before = loaded[kind] as ReadonlyMap<string, Entity>;
    let into: RecordMap<Entity> | null = null;
    for (const [id, record] of mine) {
      const there = before.get(id);
      if (!there || there === record || !sameValue(there, record)) continue;
      into = (into ?? RecordMap.from(before)).with(id, record);
    }
    if (into) maps[kind] = into;
  }
  return { ...loaded, ...(maps as Partial<SnapshotData>) };
}

/**
 * One record edited while loading, laid over the loaded one: the fields the edit changed from
 * what the user saw, over the loaded record. A record the loaded data lacks is taken whole. One
 * made while loading under an id the loaded data holds live (a tag made from its name) gives way
 * to it; the settings, read as the defaults while none were there, keep what was set.
 */
function mergedRecord(kind: ChangeKind, seen: Entity | undefined, mine: Entity, loaded: Entity | undefined): Entity {
  if (!loaded) return mine;
  const before = (seen ?? (kind === 'settings' && mine.id === SETTINGS_ID ? mergeSettings(undefined) : undefined)) as Record<string, unknown> | undefined;
  if (!before) return loaded.deleted ? mine : loaded;
  const out: Record<string, unknown> = { ...(loaded as unknown as Record<string, unknown>) };
  const edited = mine as unknown as Record<string, unknown>;
  for (const field of new Set([...Object.keys(before), ...Object.keys(edited)])) {
    if (sameValue(before[field], edited[field])) continue;
    if (field in edited) out[field] = edited[field];
    else delete out[field];
  }
  return out as unknown as Entity;
}

/**
 * The loaded data with what was edited since `base` (the state loading started from: empty, or
 * a first screen) up to `now` laid over it. Dirty marks made meanwhile are added after the loaded
 * ones, each with the loaded record as its shadow when the loaded data had it clean; queued file
 * operations and pending imports are added. `edited` says whether anything was carried.
 */
export function withEditsWhileLoading(loaded: SnapshotData, base: VeskData, now: VeskData): { data: SnapshotData; edited: boolean } {
  let edited = false;
  const maps: Partial<Record<ChangeKind, RecordMap<Entity>>> = {};
  let dirty = OrderedKeys.from(loaded.dirty);
  let shadow = RecordMap.from(loaded.shadow);
  // The loaded copy of every record edited meanwhile, by dirty key: its shadow if it was clean.
  const loadedCopy = new Map<string, Entity | undefined>();

  for (const kind of CHANGE_KINDS) {
    if (now[kind] === base[kind]) continue;
    const before = RecordMap.from(base[kind] as ReadonlyMap<string, Entity>);
    let into = RecordMap.from(loaded[kind] as ReadonlyMap<string, Entity>);
    RecordMap.from(now[kind] as ReadonlyMap<string, Entity>).changesSince(
      before,
      (id, mine) => {
        const there = into.get(id);
        into = into.with(id, mergedRecord(kind, before.get(id), mine, there));
        loadedCopy.set(keyOf(kind, id), there);
      },
      (id) => {
        into = into.without(id);
        const key = keyOf(kind, id);
        dirty = dirty.without(key);
        shadow = shadow.without(key);
      },
    );
    maps[kind] = into;
    edited = true;
  }
  // In the order they were marked. Marks of the loaded data stay: they are changes not yet sent.
  for (const key of now.dirty.keys()) {
    if (!loadedCopy.has(key) || dirty.has(key)) continue;
    dirty = dirty.with(key);
    const there = loadedCopy.get(key);
    if (there) shadow = shadow.with(key, there);
  }

  const known = new Set(base.fileOps.map((op) => op.id));
  const newOps: FileOp[] = now.fileOps.filter((op) => !known.has(op.id));
  const newImports = [...now.imported.keys()].filter((id) => !base.imported.has(id));
  if (newOps.length > 0 || newImports.length > 0) edited = true;
  const imported = new Map(loaded.imported);
  for (const id of newImports) imported.set(id, true);

  return {
    data: {
      ...loaded,
      ...(maps as Partial<SnapshotData>),
      dirty,
      shadow,
      imported,
      fileOps: newOps.length > 0 ? [...loaded.fileOps, ...newOps] : loaded.fileOps,
    },
    edited,
  };
}
