export { clearLocalData, saveBeforeLeaving, setSnapshotCodec, storageHealth, store, useVesk, useVeskAll, whenHydrated } from './app';
export type { StorageHealth } from './app';
export { BIN_DAYS, BIN_MS, FILE_DELETE_GRACE_MS, binDaysLeft, binListName, binnedTasks } from './binActions';
export { collaborators, setCollaborators } from './collaborators';
export type { Collaborators } from './collaborators';
export type { OccurrenceResult } from './completionActions';
export { createVeskStore } from './createVeskStore';
export type { StorageEvent, VeskActions, VeskState, VeskStore, VeskStoreOptions } from './createVeskStore';
export { DEFAULT_COMPLETED_FILTER, DEVICE_PREFS, readPref, writePref } from './devicePrefs';
export type { CompletedFilter, DevicePref, ThemePref } from './devicePrefs';
export { findHabitLog, newerHabitLog } from './habitLogs';
export { SNAPSHOT_KEY, idbPersistence } from './idbPersistence';
export type { AtRestCodec, SnapshotWorker } from './idbPersistence';
export { serveSnapshotWriter } from './snapshotWriter';
export { readStoredSnapshot } from './snapshotRead';
export type { SnapshotReader, StoredSnapshotRead } from './snapshotRead';
export { SNAPSHOT_DB, SNAPSHOT_OBJECT_STORE } from './snapshotKeys';
export { FIRST_SCREEN_KEY } from './snapshotKeys';
export { handOverStoredSnapshot, setOpeningView } from './app';
export type { OpeningView } from './firstScreen';
export type { FirstScreen } from './types';
export { UNREADABLE_SNAPSHOT_KEY, isUnreadableSnapshotKey, unreadableSnapshotSuffix } from './snapshotKeys';
export type { WriterEndpoint } from './snapshotWriter';
export type { CountdownInput } from './countdownActions';
export type { FocusSessionInput } from './focusActions';
export type { HabitInput } from './habitActions';
export type { RestoreRows } from './restoreActions';
export type { ShareEventEntry } from './commentActions';
export type { GoalInput, GoalPatch } from './goalActions';
export type { AddListOptions, BucketItemInput, ListPatch } from './listActions';
export { memoryPersistence } from './memoryPersistence';
export { RecordMap } from './recordMap';
export type { MemoryPersistence } from './memoryPersistence';
export { ACTIVITY_MERGE_MS } from './tx';
export type { AddTaskInput, TaskPatch } from './taskActions';
export type { DuplicateOverrides } from './taskCopyActions';
export type {
  ApplyOptions,
  DirtyLimits,
  DirtySelection,
  FileOp,
  FileOpKind,
  Persistence,
  SeenIds,
  ShareRole,
  Snapshot,
  TakeDirtyOptions,
  VeskData,
} from './types';
export { runStepsInTurns } from './steps';
