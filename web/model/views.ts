import { t } from '../i18n';
import { addDays, daysBetween, toDateStr, todayStr } from './days';
import { normalizeFilterRules } from './filterRules';
import { filterMatcher } from './filters';
import { isDeferred } from './later';
import { byListMode, byManualOrder, sortListTasks } from './order';
import { byLiveOrder, bySmartKey, bySmartOrder, dueKeyOf, PATCH_MAX, taskChanges, taskIndex, type TaskIndex } from './taskIndex';
import type { List, Tag, Task } from './records';
import { doneBetween, donePeriodDays, doneSearchPeriod, searchMatcher } from './search';
import { dueDay, hasSessionBetween } from './sessions';
import type { SavedFilter } from './settings';
import { STEP_RECORDS, runSteps, type Steps } from './steps';
import { savedFiltersOf, weekStartOf, type SmartViewId, type View, type ViewState } from './view';
import { isWaiting } from './waiting';
import { asArray, TaskRun, type TaskSeq } from './taskRun';
import { countInSteps, patchSorted, type TaskOrder } from './viewPatch';
import { localMidnight } from './days';
import { deviceTimeZone } from './zones';

function indexOf(tasks: ReadonlyMap<string, Task>): TaskIndex {
  return taskIndex(tasks);
}

/** All tasks that are not deleted. */
export function liveTasks(state: Pick<ViewState, 'tasks'>): readonly Task[] {
  return indexOf(state.tasks).live;
}

/** Live open tasks in the open-task order. */
export function openTasks(state: Pick<ViewState, 'tasks'>): readonly Task[] {
  return indexOf(state.tasks).open;
}

/** Live lists by sort order, then creation. */
export function liveLists(lists: ReadonlyMap<string, List> | readonly List[]): List[] {
  return [...lists.values()].filter((l) => !l.deleted).sort((a, b) => a.sortOrder - b.sortOrder || a.createdAt - b.createdAt);
}

/** Live tags by name in the locale's order. */
export function liveTags(tags: ReadonlyMap<string, Tag> | readonly Tag[]): Tag[] {
  return [...tags.values()].filter((tag) => !tag.deleted).sort((a, b) => a.name.localeCompare(b.name));
}

export function isInInbox(task: Pick<Task, 'listId'>, lists: ReadonlyMap<string, List>): boolean {
  if (task.listId === null) return true;
  const list = lists.get(task.listId);
  return !list || list.deleted;
}

/**
 * `isInInbox` for many tasks: each list is looked up once, as most tasks share a few lists and a
 * look-up in the store's maps hashes the id every time.
 */
function inInbox(lists: ReadonlyMap<string, List>): (task: Pick<Task, 'listId'>) => boolean {
  const known = new Map<string, boolean>();
  return (task) => {
    if (task.listId === null) return true;
    let inbox = known.get(task.listId);
    if (inbox === undefined) known.set(task.listId, (inbox = isInInbox(task, lists)));
    return inbox;
  };
}

/** How many of a view's tasks are open, kept per array: views hand back the same array while nothing changes. */
export function openCountOf(tasks: TaskSeq): number {
  return runSteps(openCountInSteps(tasks));
}

/** `openCountOf` in steps, for a view of many tasks counted ahead of its first draw. */
export function openCountInSteps(tasks: TaskSeq): Steps<number> {
  return countInSteps(tasks, 'open', (t) => t.status === 'open');
}

export function isEarnedCompletion(task: Task): boolean {
  return task.status === 'done' && task.completedAt != null && !task.importedDone;
}

/** Live open tasks, other than the given ones, in a list (or the Inbox) of one of them. */
export function subtaskParents(tasks: Iterable<Task>, ids: readonly string[]): Task[] {
  const all = [...tasks];
  const given = new Set(ids);
  const places = new Set(all.filter((t) => given.has(t.id)).map((t) => t.listId ?? null));
  return all.filter((t) => !t.deleted && t.status === 'open' && !given.has(t.id) && places.has(t.listId ?? null)).sort(byManualOrder);
}

/** Days a day view covers: today 1, next3 3, upcoming 7; null for the others. */
export function smartListHorizon(id: string): number | null {
  return id === 'today' ? 1 : id === 'next3' ? 3 : id === 'upcoming' ? 7 : null;
}

/** The due day given to tasks added in Today or Tomorrow. */
export function smartListDefaultDate(id: string, now: number): string | null {
  const today = todayStr(now);
  return id === 'today' ? today : id === 'tomorrow' ? addDays(today, 1) : null;
}

/** The first position whose due key is at or after `key`. */
function firstAtOrAfter(sorted: readonly Task[], key: number): number {
  let lo = 0;
  let hi = sorted.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    if (dueKeyOf(sorted[mid]!) < key) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

/**
 * Open tasks due on a day from `from` (null: any earlier day) to before `before`, in order. The
 * open tasks are sorted by their due's key, so the span is found by halving; the keys within a
 * minute of a boundary (all-day dues at midnight, timed ones in the minute before it) are checked.
 */
function dueSpan(open: readonly Task[], from: string | null, before: string): Task[] {
  const zone = deviceTimeZone();
  const edge = (day: string) => localMidnight(day, zone);
  const lo = from === null ? 0 : firstAtOrAfter(open, edge(from));
  const loSure = from === null ? 0 : firstAtOrAfter(open, edge(from) + 60_000);
  const hi = firstAtOrAfter(open, edge(before));
  const hiSure = firstAtOrAfter(open, edge(before) + 60_000);
  const inSpan = (t: Task) => t.due !== null && (from === null || dueDay(t.due) >= from) && dueDay(t.due) < before;
  const out = open.slice(lo, Math.min(loSure, hi)).filter(inSpan);
  for (let i = Math.max(lo, loSure); i < hi; i++) out.push(open[i]!);
  for (let i = Math.max(hi, lo); i < hiSure; i++) if (inSpan(open[i]!)) out.push(open[i]!);
  return out;
}

/** Two lists in the open-task order merged into one, each task once. */
function mergeOpen(a: readonly Task[], b: readonly Task[]): readonly Task[] {
  if (b.length === 0) return a;
  const seen = new Set(a);
  const extra = b.filter((t) => !seen.has(t));
  if (extra.length === 0) return a;
  const out: Task[] = [];
  let i = 0;
  let j = 0;
  while (i < a.length || j < extra.length) {
    if (j >= extra.length || (i < a.length && bySmartOrder(a[i]!, extra[j]!) <= 0)) out.push(a[i++]!);
    else out.push(extra[j++]!);
  }
  return out;
}

const waitingSets = new WeakMap<TaskIndex, { today: string; set: ReadonlySet<Task> }>();

/** The open tasks that wait today; only the few that may wait are looked at. */
function waitingOn(index: TaskIndex, tasks: ReadonlyMap<string, Task>, today: string): ReadonlySet<Task> {
  const hit = waitingSets.get(index);
  if (hit && hit.today === today) return hit.set;
  const set = new Set(index.mayWait.filter((t) => isWaiting(t, tasks, today)));
  waitingSets.set(index, { today, set });
  return set;
}

function ready(state: ViewState, tasks: readonly Task[], today: string): readonly Task[] {
  const waiting = waitingOn(indexOf(state.tasks), state.tasks, today);
  return waiting.size === 0 ? tasks : tasks.filter((t) => !waiting.has(t));
}

function readyLast(state: ViewState, tasks: readonly Task[], today: string): readonly Task[] {
  const waiting = waitingOn(indexOf(state.tasks), state.tasks, today);
  if (waiting.size === 0) return tasks;
  const first = tasks.filter((t) => !waiting.has(t));
  return first.length === tasks.length ? tasks : [...first, ...tasks.filter((t) => waiting.has(t))];
}

/** Ready tasks due before `before` (overdue included) or with a session from `from` to before `before`. */
function dayView(state: ViewState, today: string, dueFrom: string | null, sessionFrom: string, before: string): readonly Task[] {
  const index = indexOf(state.tasks);
  const due = dueSpan(index.open, dueFrom, before);
  const planned = index.withSessions.filter((t) => hasSessionBetween(t, sessionFrom, before));
  return ready(state, mergeOpen(due, planned), today);
}

/** A done copy of a repeating task: the record a completion leaves behind. */
function isDoneCopy(task: Task): boolean {
  return task.status === 'done' && !!task.seriesId;
}

function hasTag(task: Task, name: string): boolean {
  const lower = name.toLowerCase();
  return task.tags.some((tag) => tag.toLowerCase() === lower);
}

function savedFilter(state: ViewState, id: string): SavedFilter | undefined {
  return savedFiltersOf(state).find((f) => f.id === id);
}

function* inboxInSteps(state: ViewState, today: string): Steps<readonly Task[]> {
  const open = openTasks(state);
  const inbox = inInbox(state.lists);
  const mine: Task[] = [];
  for (let i = 0; i < open.length; i++) {
    const task = open[i]!;
    if (inbox(task) && !isDeferred(task, today)) mine.push(task);
    if (i % STEP_RECORDS === STEP_RECORDS - 1) yield;
  }
  return readyLast(state, mine, today);
}

/** A search's tasks in steps: the open tasks it finds, waiting ones last, or the done tasks of the days it asks about. */
function* searchInSteps(state: ViewState, query: string, today: string): Steps<readonly Task[]> {
  const period = doneSearchPeriod(query);
  if (period) {
    const { from, to } = donePeriodDays(period, today, weekStartOf(state));
    return doneBetween(liveTasks(state), from, to);
  }
  const found = searchMatcher(query);
  const open = openTasks(state);
  const mine: Task[] = [];
  for (let i = 0; i < open.length; i++) {
    const task = open[i]!;
    if (found(task)) mine.push(task);
    if (i % STEP_RECORDS === STEP_RECORDS - 1) yield;
  }
  return readyLast(state, mine, today);
}

/** Open tasks a search's first screenful is looked for in before the page waits for its whole answer. */
const FIRST_LOOK = 4 * STEP_RECORDS;

/**
 * The first `count` tasks of a search, found among the first open tasks, for a page that draws a
 * screenful before the whole answer is in; null when they are not all there, or the search asks
 * what was done.
 */
export function searchFirstTasks(state: ViewState, query: string, now: number, count: number): readonly Task[] | null {
  if (doneSearchPeriod(query)) return null;
  const today = todayStr(now);
  const waiting = waitingOn(indexOf(state.tasks), state.tasks, today);
  const found = searchMatcher(query);
  const open = openTasks(state);
  const first: Task[] = [];
  for (let i = 0; i < open.length && i < FIRST_LOOK; i++) {
    const task = open[i]!;
    // Waiting tasks come after all the others: the first ones shown are ready ones.
    if (!waiting.has(task) && found(task) && first.push(task) === count) return first;
  }
  return null;
}

function smartTasks(state: ViewState, id: SmartViewId, today: string): TaskSeq {
  switch (id) {
    case 'inbox':
      return runSteps(inboxInSteps(state, today));
    case 'someday': {
      const { mayWait } = indexOf(state.tasks);
      const shelf = mayWait.filter((t) => t.someday);
      const later = mayWait.filter((t) => !t.someday && typeof t.startDate === 'string' && t.startDate > today);
      return [...shelf, ...later.sort((a, b) => (a.startDate! < b.startDate! ? -1 : a.startDate! > b.startDate! ? 1 : 0))];
    }
    case 'today':
      return dayView(state, today, null, today, addDays(today, 1));
    case 'tomorrow': {
      const tomorrow = addDays(today, 1);
      return dayView(state, today, tomorrow, tomorrow, addDays(today, 2));
    }
    case 'next3':
      return dayView(state, today, null, today, addDays(today, 3));
    case 'upcoming':
      return dayView(state, today, null, today, addDays(today, 7));
    case 'all': {
      // Without waiting tasks the view is the index's open tasks as they are held, in pieces; with
      // them it is held in pieces of its own, so that an edit patches it without a whole copy.
      const index = indexOf(state.tasks);
      return waitingOn(index, state.tasks, today).size === 0 ? index.openRun : TaskRun.of(readyLast(state, index.open, today));
    }
    case 'completed':
      return indexOf(state.tasks).done;
  }
}

export interface ViewOptions {
  /** A list shows its done tasks too. */
  readonly done?: boolean;
}

interface Memo {
  readonly lists: ReadonlyMap<string, List>;
  readonly filters: readonly SavedFilter[];
  readonly tasks: TaskSeq;
}

/** A view's answer with what it was worked out from, so that the next tasks map's answer can be patched from it. */
interface Made extends Memo {
  readonly map: ReadonlyMap<string, Task>;
  readonly now: number;
  readonly waiting: ReadonlySet<Task>;
}

const MEMO_MAX = 64;
const memos = new WeakMap<ReadonlyMap<string, Task>, Map<string, Memo>>();
// The latest answer of each view: after an edit the view is patched from it with the edited tasks.
let made = new Map<string, Made>();

/** What a view's answer depends on besides the maps: the day, the zone its dues are placed in and the week's first day. */
function viewKey(state: ViewState, view: View, today: string, done: boolean): string {
  return JSON.stringify([today, deviceTimeZone(), weekStartOf(state), done, view]);
}

/**
 * The tasks a view shows, in display order. The answer depends on the day, not the minute, so
 * it is kept per tasks map and handed back unchanged while the maps, the day, the device's zone
 * and the week's first day stay.
 */
export function tasksForView(state: ViewState, view: View, now: number, options: ViewOptions = {}): readonly Task[] {
  return asArray(viewTasks(state, view, now, options));
}

/**
 * `tasksForView` as they are held: a large view comes in pieces that an edit patches, to be read
 * by range rather than copied whole into an array on every edit.
 */
export function viewTasks(state: ViewState, view: View, now: number, options: ViewOptions = {}): TaskSeq {
  return runSteps(viewTasksInSteps(state, view, now, options));
}

/** `viewTasks` in steps: the Inbox, which goes through every open task, in bounded ones. */
export function* viewTasksInSteps(state: ViewState, view: View, now: number, options: ViewOptions = {}): Steps<TaskSeq> {
  const today = todayStr(now);
  const filters = savedFiltersOf(state);
  let byView = memos.get(state.tasks);
  if (!byView) {
    byView = new Map();
    memos.set(state.tasks, byView);
  }
  const key = viewKey(state, view, today, options.done === true);
  const hit = byView.get(key);
  if (hit && hit.lists === state.lists && hit.filters === filters) return hit.tasks;
  const prev = made.get(key);
  const tasks =
    (prev && prev.lists === state.lists && prev.filters === filters ? patchedView(prev, state, view, now, today, options) : null) ??
    (view.kind === 'smart' && view.id === 'inbox'
      ? yield* inboxInSteps(state, today)
      : view.kind === 'search'
        ? yield* searchInSteps(state, view.query, today)
        : computeView(state, view, now, today, options));
  if (byView.size >= MEMO_MAX) byView.clear();
  byView.set(key, { lists: state.lists, filters, tasks });
  if (made.size >= MEMO_MAX) made = new Map();
  made.set(key, { lists: state.lists, filters, tasks, map: state.tasks, now, waiting: waitingOn(indexOf(state.tasks), state.tasks, today) });
  return tasks;
}

/** A view's tasks when they are already worked out for this state; null when they would have to be. */
export function madeTasksForView(state: ViewState, view: View, now: number, options: ViewOptions = {}): TaskSeq | null {
  const hit = memos.get(state.tasks)?.get(viewKey(state, view, todayStr(now), options.done === true));
  return hit && hit.lists === state.lists && hit.filters === savedFiltersOf(state) ? hit.tasks : null;
}

/** Which tasks a view holds and in what order, as tests of one or two tasks. */
interface ViewRule {
  readonly holds: (task: Task) => boolean;
  readonly order: TaskOrder;
}

const isOpen = (t: Task) => !t.deleted && t.status === 'open';

/** An order with the waiting tasks after the others, as `readyLast` puts them. */
function waitingAfter(waiting: ReadonlySet<Task>, order: TaskOrder): TaskOrder {
  if (waiting.size === 0) return order;
  return (a, b) => Number(waiting.has(a)) - Number(waiting.has(b)) || order(a, b);
}

/** A list's order: its sort mode, the smart keys, then the order of the live tasks it was made from. */
function listOrder(mode: List['sortMode'] | undefined): TaskOrder {
  if (mode === 'manual') return (a, b) => byManualOrder(a, b) || byLiveOrder(a, b);
  const byMode = byListMode(mode);
  return byMode ? (a, b) => byMode(a, b) || bySmartKey(a, b) || byLiveOrder(a, b) : (a, b) => bySmartKey(a, b) || byLiveOrder(a, b);
}

function bySomeday(a: Task, b: Task): number {
  if (!!a.someday !== !!b.someday) return a.someday ? -1 : 1;
  if (!a.someday && a.startDate !== b.startDate) return a.startDate! < b.startDate! ? -1 : 1;
  return bySmartOrder(a, b);
}

function dayRule(waiting: ReadonlySet<Task>, dueFrom: string | null, sessionFrom: string, before: string): ViewRule {
  const dueIn = (t: Task) => t.due !== null && (dueFrom === null || dueDay(t.due) >= dueFrom) && dueDay(t.due) < before;
  return {
    holds: (t) => isOpen(t) && !waiting.has(t) && (dueIn(t) || (!!t.sessions?.length && hasSessionBetween(t, sessionFrom, before))),
    order: bySmartOrder,
  };
}

/**
 * The rule of the views that can be patched; the same answers as `computeView` gives, one task
 * at a time. Null for the views that are cheap to make afresh or not worth keeping.
 */
function viewRule(state: ViewState, view: View, now: number, today: string, options: ViewOptions, waiting: ReadonlySet<Task>): ViewRule | null {
  const ready = (holds: (t: Task) => boolean): ViewRule => ({ holds, order: waitingAfter(waiting, bySmartOrder) });
  switch (view.kind) {
    case 'smart':
      switch (view.id) {
        case 'inbox': {
          const inbox = inInbox(state.lists);
          return ready((t) => isOpen(t) && inbox(t) && !isDeferred(t, today));
        }
        case 'someday':
          return { holds: (t) => isOpen(t) && (!!t.someday || (typeof t.startDate === 'string' && t.startDate > today)), order: bySomeday };
        case 'today':
          return dayRule(waiting, null, today, addDays(today, 1));
        case 'tomorrow': {
          const tomorrow = addDays(today, 1);
          return dayRule(waiting, tomorrow, tomorrow, addDays(today, 2));
        }
        case 'next3':
          return dayRule(waiting, null, today, addDays(today, 3));
        case 'upcoming':
          return dayRule(waiting, null, today, addDays(today, 7));
        case 'all':
          // Without waiting tasks the view is the index's own array: nothing to patch.
          return waiting.size === 0 ? null : ready(isOpen);
        case 'completed':
          return null;
      }
      return null;
    case 'list': {
      const mode = state.lists.get(view.id)?.sortMode;
      const order = listOrder(mode);
      return {
        holds: (t) => !t.deleted && t.listId === view.id && (t.status === 'open' || (options.done === true && !isDoneCopy(t))),
        order: mode === 'manual' ? order : waitingAfter(waiting, order),
      };
    }
    case 'tag':
      return ready((t) => isOpen(t) && hasTag(t, view.name));
    case 'search':
      return null;
    case 'filter': {
      const filter = savedFilter(state, view.id);
      if (!filter) return null;
      const matches = filterMatcher(normalizeFilterRules(filter.rules), now, state.lists);
      return { holds: (t) => !t.deleted && matches(t), order: waitingAfter(waiting, byLiveOrder) };
    }
  }
}

/** What a view's answer was worked out from. */
interface Since {
  readonly map: ReadonlyMap<string, Task>;
  readonly now: number;
  readonly waiting: ReadonlySet<Task>;
}

interface Edit {
  /** The earlier records the view held, of the tasks the edit touched. */
  readonly gone: readonly Task[];
  /** The new records the view holds, of the same tasks. */
  readonly come: readonly Task[];
  readonly oldRule: ViewRule;
  readonly newRule: ViewRule;
}

/**
 * What an edit did to a view since an earlier tasks map: the tasks it changed, and those it
 * made wait or stop waiting, as they left the view and came into it. Null when the maps cannot
 * tell their changes, there are too many, or the view has no rule.
 */
function editSince(prev: Since, state: ViewState, view: View, now: number, today: string, options: ViewOptions): Edit | null {
  // Each changed task's two records, read once per change for every view that patches from it.
  const changes = taskChanges(prev.map, state.tasks);
  if (!changes) return null;
  const waiting = waitingOn(indexOf(state.tasks), state.tasks, today);
  const oldRule = viewRule({ ...state, tasks: prev.map }, view, prev.now, today, options, prev.waiting);
  const newRule = viewRule(state, view, now, today, options, waiting);
  if (!oldRule || !newRule) return null;
  const gone: Task[] = [];
  const come: Task[] = [];
  const take = (old: Task | undefined, task: Task | undefined) => {
    if (old && oldRule.holds(old)) gone.push(old);
    if (task && newRule.holds(task)) come.push(task);
  };
  for (const { before, after } of changes) take(before, after);
  // Tasks the edit made wait, or stop waiting, without changing them.
  const waited = new Set<string>();
  for (const t of prev.waiting) if (!waiting.has(t)) waited.add(t.id);
  for (const t of waiting) if (!prev.waiting.has(t)) waited.add(t.id);
  if (waited.size > 0) {
    for (const { id } of changes) waited.delete(id);
    if (changes.length + waited.size > PATCH_MAX) return null;
    for (const id of waited) take(prev.map.get(id), state.tasks.get(id));
  }
  return { gone, come, oldRule, newRule };
}

/** A view's answer for a new tasks map patched from its answer for an earlier one; null when it cannot be. */
function patchedView(prev: Made, state: ViewState, view: View, now: number, today: string, options: ViewOptions): TaskSeq | null {
  if (prev.map === state.tasks) return prev.tasks;
  const edit = editSince(prev, state, view, now, today, options);
  return edit && patchSorted(prev.tasks, edit.gone, edit.come, edit.oldRule.order, edit.newRule.order);
}

/** A test of a view's tasks whose count is kept: `key` names the test, and the moment when it depends on it. */
export interface CountTest {
  readonly key: string;
  readonly holds: (task: Task) => boolean;
}

interface Counted extends Since {
  readonly lists: ReadonlyMap<string, List>;
  readonly filters: readonly SavedFilter[];
  readonly n: number;
}

// The latest count of each view (and test): after an edit it is patched with the edited tasks,
// without making the view's array when no page shows it.
let counted = new Map<string, Counted>();

/** How many of a view's tasks pass `test` (all of them without one), worked out like the view and kept per view. */
export function* viewCountInSteps(state: ViewState, view: View, now: number, test?: CountTest): Steps<number> {
  const today = todayStr(now);
  const filters = savedFiltersOf(state);
  const viewAt = viewKey(state, view, today, false);
  const key = test ? `${viewAt}${test.key}` : viewAt;
  const prev = counted.get(key);
  let n: number | null = null;
  if (prev && prev.lists === state.lists && prev.filters === filters) {
    if (prev.map === state.tasks) return prev.n;
    // Patched from the last count even when a page shows the view: its array may have been
    // patched from one this count never walked, and would be counted afresh.
    const edit = editSince(prev, state, view, now, today, {});
    const holds = test?.holds ?? (() => true);
    if (edit) n = prev.n - edit.gone.filter(holds).length + edit.come.filter(holds).length;
  }
  if (n === null) {
    const tasks = yield* viewTasksInSteps(state, view, now);
    n = test ? yield* countInSteps(tasks, test.key, test.holds) : tasks.length;
  }
  if (counted.size >= MEMO_MAX) counted = new Map();
  counted.set(key, { map: state.tasks, now, waiting: waitingOn(indexOf(state.tasks), state.tasks, today), lists: state.lists, filters, n });
  return n;
}

function computeView(state: ViewState, view: View, now: number, today: string, options: ViewOptions): TaskSeq {
  switch (view.kind) {
    case 'smart':
      return smartTasks(state, view.id, today);
    case 'list': {
      const { live } = indexOf(state.tasks);
      const mine = live.filter((t) => t.listId === view.id && (t.status === 'open' || (options.done === true && !isDoneCopy(t))));
      const mode = state.lists.get(view.id)?.sortMode;
      const sorted = sortListTasks(mine, mode);
      return mode === 'manual' ? sorted : readyLast(state, sorted, today);
    }
    case 'tag':
      return readyLast(
        state,
        openTasks(state).filter((t) => hasTag(t, view.name)),
        today,
      );
    case 'search':
      return runSteps(searchInSteps(state, view.query, today));
    case 'filter': {
      const filter = savedFilter(state, view.id);
      if (!filter) return [];
      // The index is already in the filter's order: open tasks by the open-task order, then the
      // done ones newest first.
      const matches = filterMatcher(normalizeFilterRules(filter.rules), now, state.lists);
      const index = indexOf(state.tasks);
      return readyLast(state, [...index.open.filter(matches), ...index.done.filter(matches)], today);
    }
  }
}

function completedWithin(task: Task, today: string, days: number): boolean {
  return daysBetween(toDateStr(task.completedAt ?? 0), today) <= days;
}

/** The done tasks of a view, newest completion first. */
export function completedTasksForView(state: ViewState, view: View, now: number): readonly Task[] {
  const done = indexOf(state.tasks).done;
  const today = todayStr(now);
  switch (view.kind) {
    case 'smart':
      switch (view.id) {
        case 'inbox':
          return done.filter((t) => isInInbox(t, state.lists));
        case 'today':
          return done.filter((t) => t.completedAt != null && toDateStr(t.completedAt) === today);
        case 'tomorrow': {
          const tomorrow = addDays(today, 1);
          return done.filter((t) => t.due !== null && dueDay(t.due) === tomorrow);
        }
        case 'next3':
          return done.filter((t) => t.completedAt != null && completedWithin(t, today, 3));
        case 'upcoming':
          return done.filter((t) => t.completedAt != null && completedWithin(t, today, 7));
        case 'someday':
          return [];
        default:
          return done;
      }
    case 'list':
      return done.filter((t) => t.listId === view.id);
    case 'tag':
      return done.filter((t) => hasTag(t, view.name));
    case 'search':
      return done.filter(searchMatcher(view.query));
    case 'filter': {
      const filter = savedFilter(state, view.id);
      if (!filter) return [];
      const matches = filterMatcher({ ...normalizeFilterRules(filter.rules), status: 'done' }, now, state.lists);
      return done.filter(matches);
    }
  }
}

const SMART_TITLE: Readonly<Record<SmartViewId, string>> = {
  inbox: 'common.inbox',
  today: 'common.today',
  tomorrow: 'common.tomorrow',
  next3: 'taskList.titleNext3',
  upcoming: 'taskList.titleUpcoming',
  all: 'taskList.titleAll',
  someday: 'later.someday',
  completed: 'taskList.titleCompleted',
};

/** The page title of a view. */
export function viewTitle(view: View, lists: ReadonlyMap<string, List>, filters: readonly SavedFilter[]): string {
  switch (view.kind) {
    case 'smart':
      return t(SMART_TITLE[view.id]);
    case 'list':
      return lists.get(view.id)?.name ?? t('common.thatList');
    case 'filter':
      return filters.find((f) => f.id === view.id)?.name ?? t('common.filter');
    case 'tag':
      return `#${view.name}`;
    case 'search':
      return view.query.trim() ? t('taskList.titleSearchFor', { query: view.query.trim() }) : t('taskList.titleSearch');
  }
}
