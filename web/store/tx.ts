import type { Activity, ActivityKind, ChangeKind, Entity, EntityOfKind, List, Task } from '../model';
import { newId } from '../model';
import { isDeviceOnly } from './deviceOnly';
import { carryMaxOrders } from './orderIndex';
import { OrderedKeys } from './orderedKeys';
import { RecordMap } from './recordMap';
import { keyOf } from './keys';
import type { EntityMaps, VeskData } from './types';
import { PartLoaded } from './whileLoading';

/** Ten minutes: edits by one user on one task within this window share an activity entry. */
export const ACTIVITY_MERGE_MS = 10 * 60 * 1000;

/**
 * Marks held back before they are appended: a burst of single writes still appends rarely, and an
 * action written in steps (a restore of a hundred thousand records) appends a step's marks in
 * that step instead of all of them in the one that commits.
 */
const MARKS_HELD = 2_000;

export interface TxHost {
  get(): VeskData;
  set(partial: Partial<VeskData>): void;
  /** The store clock: local time plus the service's offset. */
  clock(): number;
}

type ChangedMaps = { [K in ChangeKind]?: RecordMap<EntityOfKind[K]> };

/**
 * One action's worth of writes: each write makes a new version of its kind's
 * persistent map, the dirty marks and shadows are copied at most once, and the
 * state is set once on `commit`.
 */
export class Tx {
  readonly base: VeskData;
  readonly stamp: number;
  private readonly maps: ChangedMaps = {};
  private dirtyMap: OrderedKeys | null = null;
  // Keys this action's writes marked, appended to the marks together when they are next read or
  // `MARKS_HELD` are waiting: each append copies the marks' list of chunks, and a burst of adds
  // would copy it per task.
  private marking: string[] = [];
  private shadowMap: RecordMap<Entity> | null = null;
  private extra: Partial<VeskData> = {};
  // The ids written, batch by batch: most actions never ask which records they wrote, and a
  // restore would otherwise make a key and an entry for each of a hundred thousand records.
  private readonly writes: { readonly kind: ChangeKind; readonly ids: readonly string[] }[] = [];
  private readonly writtenMap = new Map<string, { readonly kind: ChangeKind; readonly id: string }>();

  private changed = false;

  constructor(private readonly host: TxHost) {
    this.base = host.get();
    this.stamp = host.clock();
  }

  /**
   * The records of a kind. While a first screen is shown ahead of the data, a kind it holds only
   * part of can be read record by record: an action that goes through all of its records (one
   * that changes every task of a list) waits for the data.
   */
  map<K extends ChangeKind>(kind: K): ReadonlyMap<string, EntityOfKind[K]> {
    const m = (this.maps[kind] as RecordMap<EntityOfKind[K]> | undefined) ?? (this.base as EntityMaps)[kind];
    const screen = this.base.firstScreen;
    return !screen || screen.kinds.includes(kind) ? m : new PartLoaded(m);
  }

  get<K extends ChangeKind>(kind: K, id: string | null | undefined): EntityOfKind[K] | undefined {
    return id == null ? undefined : this.map(kind).get(id);
  }

  /** The record when it exists and is not a tombstone. */
  live<K extends ChangeKind>(kind: K, id: string | null | undefined): EntityOfKind[K] | undefined {
    const rec = this.get(kind, id);
    return rec && !rec.deleted ? rec : undefined;
  }

  private current<K extends ChangeKind>(kind: K): RecordMap<EntityOfKind[K]> {
    return (this.maps[kind] as RecordMap<EntityOfKind[K]> | undefined) ?? RecordMap.from((this.base as EntityMaps)[kind]);
  }

  private replace<K extends ChangeKind>(kind: K, next: RecordMap<EntityOfKind[K]>, ids: readonly string[]): void {
    // Each version of the task map inherits the order index of the one before.
    if (kind === 'tasks') carryMaxOrders(this.current('tasks'), next as RecordMap<Task>, ids);
    (this.maps as Record<string, unknown>)[kind] = next;
    this.writes.push({ kind, ids });
    this.changed = true;
  }

  /** Every record this action wrote, by key, for a caller that records what an action changed. */
  get written(): ReadonlyMap<string, { readonly kind: ChangeKind; readonly id: string }> {
    for (const { kind, ids } of this.writes) for (const id of ids) this.writtenMap.set(keyOf(kind, id), { kind, id });
    this.writes.length = 0;
    return this.writtenMap;
  }

  get dirty(): ReadonlyMap<string, true> {
    this.appendMarks();
    return this.dirtyMap ?? this.base.dirty;
  }

  private appendMarks(): void {
    if (this.marking.length === 0) return;
    const keys = this.marking;
    this.marking = [];
    this.setDirty(OrderedKeys.from(this.dirty).withAll(keys));
  }

  get shadow(): ReadonlyMap<string, Entity> {
    return this.shadowMap ?? this.base.shadow;
  }

  private setDirty(next: OrderedKeys): void {
    if (next === this.dirty) return;
    this.dirtyMap = next;
    this.changed = true;
  }

  private setShadows(next: RecordMap<Entity>): void {
    if (next === this.shadow) return;
    this.shadowMap = next;
    this.changed = true;
  }

  field<F extends keyof VeskData>(name: F): VeskData[F] {
    return (name in this.extra ? this.extra[name] : this.base[name]) as VeskData[F];
  }

  setField<F extends keyof VeskData>(name: F, value: VeskData[F]): void {
    this.extra[name] = value;
    this.changed = true;
  }

  roleOf(shareId: string | null | undefined): string | undefined {
    return shareId ? this.field('shareRoles').get(shareId) : undefined;
  }

  isViewer(shareId: string | null | undefined): boolean {
    return this.roleOf(shareId) === 'viewer';
  }

  /** Marks a key dirty; the copy before the first mark becomes its shadow. */
  mark(key: string, previous: Entity | undefined): void {
    if (this.dirty.has(key)) return;
    this.setDirty(OrderedKeys.from(this.dirty).with(key));
    if (previous) this.setShadows(RecordMap.from(this.shadow).with(key, previous));
  }

  /** Forgets a key's dirty mark and shadow. */
  unmark(key: string): void {
    if (this.dirty.has(key)) this.setDirty(OrderedKeys.from(this.dirty).without(key));
    if (this.shadow.has(key)) this.setShadows(RecordMap.from(this.shadow).without(key));
  }

  setShadow(key: string, record: Entity): void {
    this.setShadows(RecordMap.from(this.shadow).with(key, record));
  }

  /** Replaces the dirty marks wholesale. */
  replaceDirty(keys: Iterable<string>): void {
    this.marking = [];
    this.dirtyMap = OrderedKeys.from(keys);
    this.changed = true;
  }

  /**
   * The one writer of local changes: viewers' shared records are dropped, tasks
   * in shared lists carry the writer, device-only records never become dirty,
   * every other record is marked with its first prior copy as shadow.
   */
  write<K extends ChangeKind>(kind: K, record: EntityOfKind[K]): boolean {
    return this.writeAll(kind, [record]).length === 1;
  }

  /**
   * `write` for many records of one kind: the map, the dirty marks and the shadows each change
   * once, so a restore of a hundred thousand records costs about as much as loading them. The
   * records written, as stored.
   */
  writeAll<K extends ChangeKind>(kind: K, records: readonly EntityOfKind[K][]): EntityOfKind[K][] {
    const me = this.field('currentUserId');
    const kept: EntityOfKind[K][] = [];
    for (const record of records) {
      const shareId = (record as { shareId?: string | null }).shareId;
      if (shareId && this.isViewer(shareId)) continue;
      const stamped = kind === 'tasks' && shareId && me && (record as Task).updatedBy !== me;
      kept.push(stamped ? ({ ...record, updatedBy: me } as EntityOfKind[K]) : record);
    }
    if (kept.length === 0) return kept;
    const before = this.current(kind);
    // A map, not pairs: an empty kind takes it as it is to build its records from.
    const byId = new Map<string, EntityOfKind[K]>();
    for (const rec of kept) byId.set(rec.id, rec);
    this.replace(kind, before.withAll(byId), [...byId.keys()]);
    const lists = this.map('lists');
    const tasks = this.map('tasks');
    const marked: string[] = [];
    const shadows: [string, Entity][] = [];
    for (const rec of kept) {
      const key = keyOf(kind, rec.id);
      if (isDeviceOnly(kind, rec, lists, tasks)) {
        this.unmark(key);
        continue;
      }
      marked.push(key);
      // The copy before the first mark (a record written twice here gives the same one twice);
      // a new record has none, and needs no look at the marks.
      const previous = before.get(rec.id);
      if (previous && !this.dirty.has(key)) shadows.push([key, previous]);
    }
    for (const key of marked) this.marking.push(key);
    if (this.marking.length >= MARKS_HELD) this.appendMarks();
    if (shadows.length > 0) this.setShadows(RecordMap.from(this.shadow).withAll(shadows));
    return kept;
  }

  /** Stores a record as it is, without dirty bookkeeping. */
  put<K extends ChangeKind>(kind: K, record: EntityOfKind[K]): void {
    this.replace(kind, this.current(kind).with(record.id, record), [record.id]);
  }

  /** Removes a record outright (no tombstone) together with its marks. */
  drop(kind: ChangeKind, id: string): void {
    if (!this.map(kind).has(id)) return;
    this.replace(kind, this.current(kind).without(id), [id]);
    this.unmark(keyOf(kind, id));
  }

  /** A copy of a record with a patch and the action's stamp. */
  touch<T extends Entity>(record: T, patch: Partial<T>): T {
    return { ...record, ...patch, updatedAt: this.stamp };
  }

  /** Writes a shared-list activity entry when there is a writer who may write there. */
  logActivity(shareId: string | null | undefined, kind: ActivityKind, entry: { taskId?: string | null; title: string; detail?: string | null; fields?: string[]; id?: string; at?: number }): void {
    const me = this.field('currentUserId');
    if (!shareId || !me || this.isViewer(shareId)) return;
    const at = entry.at ?? this.stamp;
    if (kind === 'task.edited' && entry.taskId) {
      const latest = this.latestEdit(shareId, me);
      if (latest && latest.taskId === entry.taskId && at - latest.createdAt <= ACTIVITY_MERGE_MS) {
        const fields = [...latest.fields];
        for (const f of entry.fields ?? []) if (!fields.includes(f)) fields.push(f);
        this.write('activity', { ...latest, fields, title: entry.title, updatedAt: this.stamp });
        return;
      }
    }
    const rec: Activity = {
      id: entry.id ?? newId(),
      shareId,
      taskId: entry.taskId ?? null,
      actorId: me,
      kind,
      title: entry.title,
      fields: entry.fields ?? [],
      detail: entry.detail ?? null,
      createdAt: at,
      updatedAt: this.stamp,
      deleted: false,
    };
    this.write('activity', rec);
  }

  private latestEdit(shareId: string, me: string): Activity | undefined {
    return latestEditsOf(this.map('activity')).get(`${shareId}\u0000${me}`);
  }

  commit(): void {
    this.appendMarks();
    if (!this.changed) return;
    const partial: Record<string, unknown> = { ...this.extra };
    for (const kind of Object.keys(this.maps)) partial[kind] = this.maps[kind as ChangeKind];
    if (this.dirtyMap) partial.dirty = this.dirtyMap;
    if (this.shadowMap) partial.shadow = this.shadowMap;
    this.host.set(partial as Partial<VeskData>);
  }
}

const editIndex = new WeakMap<ReadonlyMap<string, Activity>, Map<string, Activity>>();

/** Newest live "task.edited" entry per share and user, memoised on the map. */
function latestEditsOf(activity: ReadonlyMap<string, Activity>): Map<string, Activity> {
  let index = editIndex.get(activity);
  if (index) return index;
  index = new Map();
  for (const a of activity.values()) {
    if (a.deleted || a.kind !== 'task.edited') continue;
    const k = `${a.shareId}\u0000${a.actorId}`;
    const cur = index.get(k);
    if (!cur || a.createdAt > cur.createdAt) index.set(k, a);
  }
  editIndex.set(activity, index);
  return index;
}

export type { List };
