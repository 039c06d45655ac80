import { t } from '../i18n';
import { STEP_RECORDS, runSteps, type Steps } from './steps';
import { addDays, daysBetween, todayStr } from './days';
import { formatWeekdayDateLong } from './format';
import { listSections } from './lists';
import type { List, Section, Tag, Task } from './records';
import { dueDay, nextRelevantDate } from './sessions';
import type { ListFolder } from './settings';
import { isTaskMap, taskChanges } from './taskIndex';
import { isInInbox } from './views';
import { TaskRun, type TaskSeq } from './taskRun';
import { derivationOf, type Derivation } from './viewPatch';

export const INBOX_GROUP_KEY = 'list:inbox';

export interface ListGroup {
  readonly key: string;
  readonly label: string;
  readonly tasks: Task[];
  readonly list: List | null;
}

export interface DayGroup {
  readonly key: string;
  readonly label: string;
  /** Read by range: a large group is held in pieces that an edit patches. */
  readonly tasks: TaskSeq;
}

export interface SectionGroup {
  readonly section: Section | null;
  readonly tasks: Task[];
}

export interface FolderGroup {
  readonly folder: ListFolder;
  readonly lists: List[];
}

/** Folders in order with their lists; lists in no folder are loose, in their given order. */
export function groupListsByFolder(lists: readonly List[], folders: readonly ListFolder[]): { folders: FolderGroup[]; loose: List[] } {
  const byId = new Map(lists.map((l) => [l.id, l]));
  const placed = new Set<string>();
  const sorted = [...folders].sort((a, b) => a.sortOrder - b.sortOrder || a.name.localeCompare(b.name));
  const groups = sorted.map((folder) => {
    const mine: List[] = [];
    for (const id of folder.listIds) {
      const list = byId.get(id);
      if (!list || placed.has(id)) continue;
      placed.add(id);
      mine.push(list);
    }
    return { folder, lists: mine };
  });
  return { folders: groups, loose: lists.filter((l) => !placed.has(l.id)) };
}

export function folderOfList(listId: string, folders: readonly ListFolder[]): ListFolder | null {
  const { folders: groups } = groupListsByFolder([{ id: listId } as List], folders);
  return groups.find((g) => g.lists.length > 0)?.folder ?? null;
}

/** Live lists as the sidebar shows them: foldered, then loose, then archived and bucket items. */
export function listsInSidebarOrder(lists: readonly List[], folders: readonly ListFolder[]): List[] {
  const live = lists.filter((l) => !l.deleted);
  const shown = live.filter((l) => !l.archived && !l.bucket);
  const { folders: groups, loose } = groupListsByFolder(shown, folders);
  const ordered = [...groups.flatMap((g) => g.lists), ...loose];
  const seen = new Set(ordered.map((l) => l.id));
  return [...ordered, ...live.filter((l) => !seen.has(l.id))];
}

/** The Inbox group first, then one group per list in sidebar order; only groups with tasks. */
export function groupTasksByList(tasks: Iterable<Task>, lists: readonly List[], folders: readonly ListFolder[]): ListGroup[] {
  const byList = new Map(lists.map((l) => [l.id, l]));
  const buckets = new Map<string, Task[]>();
  for (const task of tasks) {
    const key = isInInbox(task, byList) ? INBOX_GROUP_KEY : `list:${task.listId}`;
    const bucket = buckets.get(key);
    if (bucket) bucket.push(task);
    else buckets.set(key, [task]);
  }
  const out: ListGroup[] = [];
  const inbox = buckets.get(INBOX_GROUP_KEY);
  if (inbox) out.push({ key: INBOX_GROUP_KEY, label: t('common.inbox'), tasks: inbox, list: null });
  for (const list of listsInSidebarOrder(lists, folders)) {
    const mine = buckets.get(`list:${list.id}`);
    if (mine) out.push({ key: `list:${list.id}`, label: list.name, tasks: mine, list });
  }
  return out;
}

const NO_DATE = 'zz-nodate';
const OVERDUE = '00-overdue';
const TODAY = '01-today';
const TOMORROW = '02-tomorrow';
const LATER = '90-later';

function dayKey(day: string | null, today: string): string {
  if (day === null) return NO_DATE;
  const away = daysBetween(today, day);
  if (away < 0) return OVERDUE;
  if (away === 0) return TODAY;
  if (away === 1) return TOMORROW;
  if (away <= 6) return `1${away}-${day}`;
  return LATER;
}

function dayLabel(key: string): string {
  switch (key) {
    case NO_DATE:
      return t('contextMenu.noDate');
    case OVERDUE:
      return t('common.overdue');
    case TODAY:
      return t('common.today');
    case TOMORROW:
      return t('common.tomorrow');
    case LATER:
      return t('queries.later');
    default:
      return formatWeekdayDateLong(key.slice(3));
  }
}

type DayBuckets = readonly (readonly [string, TaskRun])[];

// The day groups of the last day asked, per run of tasks: views hand back the same run while
// the tasks map and the day stay, and a page draws its groups on every render.
const bucketsByTasks = new WeakMap<TaskSeq, { today: string; buckets: DayBuckets }>();

function dayOf(task: Task, today: string): string | null {
  return task.sessions?.length ? nextRelevantDate(task, today) : task.due ? dueDay(task.due) : null;
}

function sortedBuckets(byKey: ReadonlyMap<string, TaskRun>): DayBuckets {
  return [...byKey.keys()].sort().map((key) => [key, byKey.get(key)!] as const);
}

/**
 * The groups of a run patched from another, made from the other's groups: each group is a run
 * of the tasks in their order, and only the groups the edit touched are patched.
 */
function patchedBuckets(buckets: DayBuckets, d: Derivation, today: string): DayBuckets {
  const byKey = new Map(buckets);
  const edits = new Map<string, { gone: Task[]; come: Task[] }>();
  const editOf = (task: Task) => {
    const key = dayKey(dayOf(task, today), today);
    let edit = edits.get(key);
    if (!edit) edits.set(key, (edit = { gone: [], come: [] }));
    return edit;
  };
  for (const task of d.removed) editOf(task).gone.push(task);
  for (const task of d.added) editOf(task).come.push(task);
  for (const [key, { gone, come }] of edits) {
    const run = (byKey.get(key) ?? TaskRun.of([])).patched(gone, come, d.oldOrder, d.newOrder).run;
    if (run.length === 0) byKey.delete(key);
    else byKey.set(key, run);
  }
  return sortedBuckets(byKey);
}

/**
 * The tasks' day groups worked out in steps and kept for the tasks, so that a view drawn with
 * them finds them at once. Groups are shared between calls: read them only.
 */
export function* dayGroupsInSteps(tasks: TaskSeq, today: string): Steps<DayBuckets> {
  const kept = bucketsByTasks.get(tasks);
  if (kept && kept.today === today) return kept.buckets;
  const d = derivationOf(tasks);
  const before = d && bucketsByTasks.get(d.from);
  if (d && before && before.today === today) {
    const buckets = patchedBuckets(before.buckets, d, today);
    bucketsByTasks.set(tasks, { today, buckets });
    return buckets;
  }
  const byKey = new Map<string, Task[]>();
  // Tasks mostly come in due order, so the last day's bucket is usually the next one's too.
  let lastDay: string | null | undefined;
  let lastBucket: Task[] = [];
  let i = 0;
  for (const task of tasks) {
    const day = dayOf(task, today);
    if (day !== lastDay) {
      const key = dayKey(day, today);
      let bucket = byKey.get(key);
      if (!bucket) {
        bucket = [];
        byKey.set(key, bucket);
      }
      lastDay = day;
      lastBucket = bucket;
    }
    lastBucket.push(task);
    if (i++ % STEP_RECORDS === STEP_RECORDS - 1) yield;
  }
  const buckets = sortedBuckets(new Map([...byKey].map(([key, bucket]) => [key, TaskRun.of(bucket)])));
  bucketsByTasks.set(tasks, { today, buckets });
  return buckets;
}

/** Tasks grouped by their next relevant day; groups ordered by key. */
export function groupTasksByDay(tasks: TaskSeq, now: number): DayGroup[] {
  return runSteps(dayGroupsInSteps(tasks, todayStr(now))).map(([key, list]) => ({ key, label: dayLabel(key), tasks: list }));
}

/** The day of a day group's key: today, tomorrow or the day inside a "1n-" key; else null. */
export function groupDay(key: string, now: number): string | null {
  const today = todayStr(now);
  if (key === TODAY) return today;
  if (key === TOMORROW) return addDays(today, 1);
  return /^1\d-\d{4}-\d{2}-\d{2}$/.test(key) ? key.slice(3) : null;
}

/** The unsectioned group first (when it holds tasks, or when asked and there are no sections), then every section. */
export function groupBySection(list: Pick<List, 'sections'> | null | undefined, tasks: readonly Task[], showEmptyUnsectioned = false): SectionGroup[] {
  const sections = listSections(list);
  const bySection = new Map<string, Task[]>(sections.map((s) => [s.id, []]));
  const loose: Task[] = [];
  for (const task of tasks) {
    const bucket = task.sectionId ? bySection.get(task.sectionId) : undefined;
    (bucket ?? loose).push(task);
  }
  const out: SectionGroup[] = [];
  if (loose.length > 0 || (showEmptyUnsectioned && sections.length === 0)) out.push({ section: null, tasks: loose });
  for (const section of sections) out.push({ section, tasks: bySection.get(section.id)! });
  return out;
}

/** When each tag (lower-cased) was last used by a live task. */
function* lastUseSteps(tasks: Iterable<Task>): Steps<ReadonlyMap<string, number>> {
  const lastUsed = new Map<string, number>();
  let n = 0;
  for (const task of tasks) {
    if (++n % STEP_RECORDS === 0) yield;
    if (task.deleted) continue;
    for (const name of task.tags) {
      const key = name.toLowerCase();
      if ((lastUsed.get(key) ?? -Infinity) < task.updatedAt) lastUsed.set(key, task.updatedAt);
    }
  }
  return lastUsed;
}

const tagUse = new WeakMap<ReadonlyMap<string, Task>, ReadonlyMap<string, number>>();
let lastTagUse: { readonly tasks: ReadonlyMap<string, Task>; readonly lastUsed: ReadonlyMap<string, number> } | null = null;

/**
 * The tags' last use after an edit, from the last use before it; null when an edited task may
 * have held a tag's latest use and no longer does, which only a look at every task can settle.
 */
function patchedTagUse(before: ReadonlyMap<string, Task>, lastUsed: ReadonlyMap<string, number>, after: ReadonlyMap<string, Task>): Map<string, number> | null {
  const changes = taskChanges(before, after);
  if (!changes) return null;
  const next = new Map(lastUsed);
  for (const { after: task } of changes) {
    if (task && !task.deleted) for (const name of task.tags) next.set(name.toLowerCase(), Math.max(next.get(name.toLowerCase()) ?? -Infinity, task.updatedAt));
  }
  for (const { before: old, after: task } of changes) {
    if (!old || old.deleted) continue;
    for (const name of old.tags) {
      const key = name.toLowerCase();
      const stillThere = !!task && !task.deleted && task.updatedAt >= old.updatedAt && task.tags.some((tag) => tag.toLowerCase() === key);
      if (lastUsed.get(key) === old.updatedAt && !stillThere) return null;
    }
  }
  return next;
}

/** The tags' last use in a tasks map, found in steps and kept per map. */
export function* tagUseInSteps(tasks: ReadonlyMap<string, Task>): Steps<ReadonlyMap<string, number>> {
  let lastUsed = tagUse.get(tasks) ?? (lastTagUse ? patchedTagUse(lastTagUse.tasks, lastTagUse.lastUsed, tasks) : null);
  lastUsed ??= yield* lastUseSteps(tasks.values());
  tagUse.set(tasks, lastUsed);
  lastTagUse = { tasks, lastUsed };
  return lastUsed;
}

/** Tags by recent use, or in the user's own order with ties broken by recent use. */
export function orderedTags(tags: readonly Tag[], tasks: ReadonlyMap<string, Task> | Iterable<Task>, mode: 'recent' | 'manual'): Tag[] {
  const lastUsed = runSteps(isTaskMap(tasks) ? tagUseInSteps(tasks) : lastUseSteps(tasks));
  const used = (tag: Tag) => lastUsed.get(tag.name.toLowerCase()) ?? -Infinity;
  const recent = (a: Tag, b: Tag) => {
    const x = used(a);
    const y = used(b);
    return x !== y ? (x < y ? 1 : -1) : a.name.localeCompare(b.name);
  };
  if (mode === 'recent') return [...tags].sort(recent);
  return [...tags].sort((a, b) => {
    const ua = a.sortOrder === undefined;
    const ub = b.sortOrder === undefined;
    if (ua !== ub) return ua ? -1 : 1;
    if (ua && ub) return b.createdAt - a.createdAt || recent(a, b);
    return a.sortOrder! - b.sortOrder! || recent(a, b);
  });
}
