// The JSON backup: its file, reading it back, and the plan of what a restore brings back without
// changing anything that is still here.
import { t } from '../i18n';
import { listWithAnd, mergeSettings, runSteps, withoutLists, type EntityOfKind, type ListFolder, type SavedFilter, type Settings, type Steps } from '../model';
import { BACKUP_VERSION, type BackupSource, type RestoreOutcome, type RestoreRows, type VeskState } from '../store';
import { RESTORED_KINDS, readBackupText, type BackupProblem, type ReadBackup, type ReadBackupResult, type RestoredKind } from './backupText';

export { RESTORED_KINDS } from './backupText';
export type { BackupProblem, BackupRecords, ReadBackup, ReadBackupResult, RestoredKind } from './backupText';

/** A snapshot without the given lists and their tasks (locked lists not opened in this session). */
export function withoutListsOf(snapshot: BackupSource, listIds: ReadonlySet<string>): BackupSource {
  if (listIds.size === 0) return snapshot;
  return {
    ...snapshot,
    lists: snapshot.lists.filter((list) => !listIds.has(list.id)),
    tasks: withoutLists(snapshot.tasks, listIds),
  };
}

/** Reads a backup file's text; the problem when it is not one this version can read. */
export function readBackup(text: string): ReadBackupResult {
  return readBackupText(text, BACKUP_VERSION);
}

export function describeBackupProblem(problem: BackupProblem): string {
  return t(`restore.problem.${problem}`);
}

/** The store's records of each restored kind (tombstones included) and its merged settings. */
export interface CurrentRecords {
  readonly records: { readonly [K in RestoredKind]: ReadonlyMap<string, EntityOfKind[K]> };
  readonly settings: Settings;
}

export function restoreCurrent(state: Pick<VeskState, RestoredKind | 'getSettings'>): CurrentRecords {
  const records = {} as Record<RestoredKind, ReadonlyMap<string, unknown>>;
  for (const kind of RESTORED_KINDS) records[kind] = state[kind];
  return { records: records as unknown as CurrentRecords['records'], settings: state.getSettings() };
}

export interface RestoreCounts {
  added: number;
  back: number;
  here: number;
}

export interface RestorePlan extends RestoreRows {
  readonly rows: { [K in RestoredKind]: EntityOfKind[K][] };
  readonly counts: { readonly [K in RestoredKind]: RestoreCounts };
  readonly filesLeftOff: number;
  readonly unshared: number;
  readonly badIds: number;
  readonly leftOut: number;
  readonly total: number;
}

type Status = 'added' | 'back' | 'here';

function statusOf(current: ReadonlyMap<string, { deleted: boolean }>, id: string): Status {
  const record = current.get(id);
  return !record ? 'added' : record.deleted ? 'back' : 'here';
}

function isLive<T extends { deleted: boolean }>(map: ReadonlyMap<string, T>, id: string | null | undefined): boolean {
  if (!id) return false;
  const record = map.get(id);
  return !!record && !record.deleted;
}

/** Folders and saved filters of the backup's settings that are not here, as a settings patch. */
function settingsPatchOf(
  saved: Record<string, unknown> | null,
  settings: Settings,
  restoredLists: ReadonlySet<string>,
  lists: ReadonlyMap<string, { deleted: boolean }>,
): RestorePlan['settingsPatch'] {
  if (!saved) return null;
  const theirs = mergeSettings({ ...saved, deleted: false });
  const folderIds = new Set(settings.listFolders.map((f) => f.id));
  const filed = new Set(settings.listFolders.flatMap((f) => f.listIds));
  const newFolders: ListFolder[] = [];
  for (const folder of theirs.listFolders) {
    if (typeof folder.id !== 'string' || folderIds.has(folder.id)) continue;
    folderIds.add(folder.id);
    const listIds = folder.listIds.filter((id) => (restoredLists.has(id) || isLive(lists, id)) && !filed.has(id));
    for (const id of listIds) filed.add(id);
    newFolders.push({ ...folder, listIds });
  }
  const filterIds = new Set(settings.savedFilters.map((f) => f.id));
  const newFilters: SavedFilter[] = theirs.savedFilters.filter((f) => typeof f.id === 'string' && !filterIds.has(f.id) && (filterIds.add(f.id), true));
  if (newFolders.length === 0 && newFilters.length === 0) return null;
  return { listFolders: [...settings.listFolders, ...newFolders], savedFilters: [...settings.savedFilters, ...newFilters] };
}

/**
 * What a restore writes: every record of the backup that is not live here, back as it was in the
 * backup (with its id, live, changed now), so that nothing still here is touched.
 */
export function planRestore(backup: ReadBackup, current: CurrentRecords, now: number): RestorePlan {
  return runSteps(planRestoreInSteps(backup, current, now));
}

/** Records of a backup looked at between two yields of `planRestoreInSteps`. */
const PLAN_STEP_RECORDS = 2_000;

/**
 * `planRestore` in steps, so that a backup of a hundred thousand tasks is planned in short turns;
 * `progress` hears the share of the backup's records looked at so far.
 */
export function* planRestoreInSteps(backup: ReadBackup, current: CurrentRecords, now: number, progress: (fraction: number) => void = () => undefined): Steps<RestorePlan> {
  const all = Math.max(
    1,
    RESTORED_KINDS.reduce((sum, kind) => sum + backup.rows[kind].length, 0),
  );
  let seen = 0;
  /** Counts a record looked at; true when a step is done and the steps may give way. */
  const step = (): boolean => {
    seen += 1;
    if (seen % PLAN_STEP_RECORDS !== 0) return false;
    progress(seen / all);
    return true;
  };
  const rows = {} as { [K in RestoredKind]: EntityOfKind[K][] };
  const counts = {} as { [K in RestoredKind]: RestoreCounts };
  for (const kind of RESTORED_KINDS) {
    rows[kind] = [];
    counts[kind] = { added: 0, back: 0, here: 0 };
  }
  const cur = current.records;
  let filesLeftOff = 0;
  let unshared = 0;

  /** Counts the record; true when it is to be restored. */
  const take = (kind: RestoredKind, id: string): boolean => {
    const status = statusOf(cur[kind], id);
    counts[kind][status] += 1;
    return status !== 'here';
  };
  const revive = <T extends { deleted: boolean; updatedAt: number }>(record: T): T => ({ ...record, deleted: false, updatedAt: now });
  const unshare = <T extends object>(record: T): T => ({ ...record, shareId: null, updatedBy: null, assigneeId: null }) as T;

  const lists = [...backup.rows.lists].sort((a, b) => (Number(a.sortOrder) || 0) - (Number(b.sortOrder) || 0));
  for (const list of lists) {
    if (step()) yield;
    if (!take('lists', list.id)) continue;
    if (list.shareId) unshared += 1;
    rows.lists.push(revive(list.shareId ? unshare(list) : list));
  }
  const backupLists = new Set(backup.rows.lists.map((list) => list.id));
  const restoredLists = new Set(rows.lists.map((list) => list.id));

  for (const task of backup.rows.tasks) {
    if (step()) yield;
    if (!take('tasks', task.id)) continue;
    let next = revive(task.shareId ? unshare(task) : task);
    if (Array.isArray(next.attachments)) {
      filesLeftOff += next.attachments.length;
      const { attachments: _dropped, ...rest } = next;
      next = rest;
    }
    if (next.listId && !backupLists.has(next.listId) && !isLive(cur.lists, next.listId)) {
      const { sectionId: _section, ...rest } = next;
      next = { ...rest, listId: null };
    }
    rows.tasks.push(next);
  }

  const tagNames = new Set<string>();
  for (const tag of cur.tags.values()) if (!tag.deleted && typeof tag.name === 'string') tagNames.add(tag.name.toLowerCase());
  for (const tag of backup.rows.tags) {
    if (step()) yield;
    const name = typeof tag.name === 'string' ? tag.name.toLowerCase() : '';
    const status = statusOf(cur.tags, tag.id);
    if (status === 'here' || tagNames.has(name)) {
      counts.tags.here += 1;
      continue;
    }
    counts.tags[status] += 1;
    tagNames.add(name);
    rows.tags.push(revive(tag));
  }

  for (const habit of backup.rows.habits) {
    if (step()) yield;
    if (take('habits', habit.id)) rows.habits.push(revive(habit));
  }
  const restoredHabits = new Set(rows.habits.map((habit) => habit.id));
  const loggedDays = new Set<string>();
  for (const log of cur.habitLogs.values()) if (!log.deleted) loggedDays.add(`${log.habitId}|${log.date}`);
  for (const log of backup.rows.habitLogs) {
    if (step()) yield;
    const status = statusOf(cur.habitLogs, log.id);
    if (status === 'here') {
      counts.habitLogs.here += 1;
      continue;
    }
    if (!restoredHabits.has(log.habitId) && !isLive(cur.habits, log.habitId)) continue;
    const day = `${log.habitId}|${log.date}`;
    if (loggedDays.has(day)) {
      counts.habitLogs.here += 1;
      continue;
    }
    counts.habitLogs[status] += 1;
    loggedDays.add(day);
    rows.habitLogs.push(revive(log));
  }

  for (const kind of ['countdowns', 'goals', 'focusSessions', 'dayNotes'] as const) {
    const kept = rows[kind] as { deleted: boolean; updatedAt: number }[];
    for (const record of backup.rows[kind]) {
      if (step()) yield;
      if (take(kind, record.id)) kept.push(revive(record));
    }
  }

  progress(1);
  const settingsPatch = settingsPatchOf(backup.settings, current.settings, restoredLists, cur.lists);
  const written = RESTORED_KINDS.reduce((sum, kind) => sum + rows[kind].length, 0);
  return { rows, counts, filesLeftOff, unshared, badIds: backup.badIds, leftOut: backup.leftOut, settingsPatch, total: written + (settingsPatch ? 1 : 0) };
}

export interface RestoreDescription {
  readonly headline: string;
  readonly items: string;
  readonly notes: string[];
}

/** The records the plan brings back, counted kind by kind in words. */
function countsOf(plan: RestorePlan): string[] {
  return RESTORED_KINDS.filter((kind) => plan.rows[kind].length > 0).map((kind) => t(`restore.count.${kind}`, { count: plan.rows[kind].length }));
}

/** The plan in words: what comes back, and what stays as it is. */
export function describeRestore(plan: RestorePlan): RestoreDescription {
  const items = listWithAnd(countsOf(plan));
  const here = RESTORED_KINDS.reduce((sum, kind) => sum + plan.counts[kind].here, 0);
  const notes: string[] = [];
  if (here > 0) notes.push(t('restore.alreadyHere', { count: here }));
  if (plan.unshared > 0) notes.push(t('restore.unshared', { count: plan.unshared }));
  if (plan.filesLeftOff > 0) notes.push(t('restore.filesLeftOff', { count: plan.filesLeftOff }));
  if (plan.badIds > 0) notes.push(t('restore.badIds', { count: plan.badIds }));
  if (plan.leftOut > 0) notes.push(t('restore.leftOut', { count: plan.leftOut }));
  const rowsWritten = plan.total - (plan.settingsPatch ? 1 : 0);
  const headline = rowsWritten > 0 ? t('restore.comesBack', { items }) : plan.settingsPatch ? t('restore.onlyFolders') : t('restore.nothing');
  return { headline, items, notes };
}

/** What a restore did in words: what came back or, when a kind could not be written, what was not restored. */
export function describeRestoreOutcome(plan: RestorePlan, outcome: RestoreOutcome): string {
  if (outcome.failed === null) {
    const items = listWithAnd(countsOf(plan));
    if (items) return t('restore.restored', { items });
    return plan.settingsPatch ? t('restore.restoredFolders') : t('restore.nothing');
  }
  // A failed restore sets nothing: all it would have brought back is told as not restored.
  const rest = countsOf(plan);
  if (plan.settingsPatch) rest.push(t('restore.foldersAndFilters'));
  return t('restore.failed', { rest: listWithAnd(rest) });
}
