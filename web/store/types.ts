import type { StoreApi } from 'zustand/vanilla';
import type { ChangeKind, ChangeSet, Entity, EntityOfKind, Settings } from '../model';

export type ShareRole = 'owner' | 'editor' | 'viewer';

export type FileOpKind = 'delete' | 'deleteIfUnreferenced' | 'scope';

/** A queued operation on an attachment file. */
export interface FileOp {
  id: string;
  op: FileOpKind;
  fileId: string;
  share: string | null;
  notBefore: number;
  tries: number;
}

export type EntityMaps = { readonly [K in ChangeKind]: ReadonlyMap<string, EntityOfKind[K]> };

/** The saved and observed data of the store (the actions sit beside it). */
export interface VeskData extends EntityMaps {
  readonly kindsKnown: readonly string[] | null;
  /** Insertion order is the order the keys were marked. */
  readonly dirty: ReadonlyMap<string, true>;
  readonly imported: ReadonlyMap<string, true>;
  readonly shadow: ReadonlyMap<string, Entity>;
  readonly fileOps: readonly FileOp[];
  readonly clockOffset: number;
  readonly cursor: number;
  readonly shareCursors: ReadonlyMap<string, number>;
  readonly currentUserId: string | null;
  readonly shareRoles: ReadonlyMap<string, ShareRole>;
  readonly adoptingSettings: boolean;
  readonly hydrated: boolean;
  /** Set while a first screen loaded ahead of the stored data is shown; null otherwise. */
  readonly firstScreen: FirstScreen | null;
}

/** What a first screen loaded ahead of the rest of the stored data holds. */
export interface FirstScreen {
  /** The kinds it holds every record of. */
  readonly kinds: readonly ChangeKind[];
  /** The key of the view whose first tasks it holds, or null. */
  readonly view: string | null;
}

/** The stored form of the whole store. */
export interface Snapshot {
  version: 3;
  tasks: EntityOfKind['tasks'][];
  lists: EntityOfKind['lists'][];
  tags: EntityOfKind['tags'][];
  habits: EntityOfKind['habits'][];
  habitLogs: EntityOfKind['habitLogs'][];
  countdowns: EntityOfKind['countdowns'][];
  focusSessions: EntityOfKind['focusSessions'][];
  settings: Settings[];
  goals: EntityOfKind['goals'][];
  calendarMirrors: EntityOfKind['calendarMirrors'][];
  dayNotes: EntityOfKind['dayNotes'][];
  kindsKnown: string[] | null;
  comments: EntityOfKind['comments'][];
  activity: EntityOfKind['activity'][];
  cursor: number;
  shareCursors: Record<string, number>;
  dirty: string[];
  imported: string[];
  shadow: Record<string, Entity>;
  fileOps: FileOp[];
}

export interface Persistence {
  load(): Promise<unknown>;
  save(snapshot: Snapshot): Promise<void>;
  /**
   * Saves the snapshot of `data`; the store calls it instead of `save` when present, so a
   * persistence can store only what changed since its last save.
   */
  saveState?(data: VeskData): Promise<void>;
  /**
   * How long, in all, saving has waited on the database so far: a clock that stands still while
   * a save does work of its own (handing over, sealing a large store on a busy machine). A save is
   * taken for lost by this clock, where there is one, rather than by the time it takes.
   */
  storageWaitMs?(): number;
  clear(): Promise<void>;
  /** The first screen saved beside the snapshot; null when there is none or it cannot be read. */
  loadFirstScreen?(): Promise<unknown>;
  /** Saves the first screen; called once the snapshot it was taken with is saved. */
  saveFirstScreen?(part: unknown): Promise<void>;
  /**
   * Called when a stored value exists but could not be loaded: keeps it somewhere
   * safe and answers whether that worked. Saving stays off until it has.
   */
  rescue?(): Promise<boolean>;
}

export interface DirtyLimits {
  maxEntities?: number;
  maxBytes?: number;
}

export interface TakeDirtyOptions {
  canPush?: (shareId: string) => boolean;
}

export interface DirtySelection {
  changes: ChangeSet;
  taken: Map<string, number>;
  more: boolean;
  shares: Map<string, ChangeSet>;
}

export interface ApplyOptions {
  shareId?: string | null;
  caughtUp?: boolean;
}

export type SeenIds = Partial<Record<ChangeKind, ReadonlySet<string> | readonly string[]>>;

export type { StoreApi };
