// The tools on tasks and lists. Each one checks everything first, then spends the agent's
// allowance, then writes through the store's actions; a refusal leaves everything as it was.
import type { Due, List, Steps, Task, TaskSeq } from '../model';
import { addDays, byLiveOrder, deviceTimeZone, firstOpenTasks, forEachTaskIn, isDeviceOnlyList, searchMatcher } from '../model';
import type { AddTaskInput, TaskPatch, VeskState } from '../store';
import { moveRefusal, runStepsInTurns } from '../store';
import { buildQuickAddInput } from '../entry';
import type { AgentAccess, AgentView } from './access';
import { AgentError, englishNumber, quoted } from './agentError';
import { agentTask, type AgentTask } from './agentTask';
import { dueDateArg, dueTimeArg, given, isObject, limitOf, namedList, priorityArg, tagsArg, type Args } from './args';
import { AGENT_BATCH_MAX, AGENT_TITLE_MAX } from './constants';
import { countOpen, dueDayIn, listKeyIn } from './openCounts';
import { addGathered } from './gatheredAdds';
import { spendAgentChanges, type GiveBack } from './spend';
import { searchCandidates, wordIndexReady } from './wordIndex';

/** One tool call: who asks, what it may do, and the store as it sees it. */
export interface ToolCall {
  readonly agentId: string;
  readonly access: AgentAccess;
  readonly now: number;
  readonly today: string;
  /** The store now: read again after every wait, as other calls may have changed it meanwhile. */
  readonly state: () => VeskState;
  /** The agent's view of the store now. */
  readonly view: () => AgentView;
}

export type Tool = (call: ToolCall, args: Args) => Promise<unknown>;

// ---- shared rules -------------------------------------------------------------------------------

function taskNamed(view: AgentView, id: unknown): Task {
  const task = typeof id === 'string' ? view.taskById.get(id) : undefined;
  if (!task) throw new AgentError(`No task with id ${quoted(id)}.`);
  return task;
}

/** Whether a change to a task in this list reaches synced data (device-only lists don't). */
function counted(state: VeskState, listId: string | null | undefined): boolean {
  const list = listId ? state.lists.get(listId) : undefined;
  return !isDeviceOnlyList(list && !list.deleted ? list : undefined);
}

/** Whether the person only views the shared list with this share id: the store drops their writes there. */
export function viewOnly(state: VeskState, shareId: string | null | undefined): boolean {
  return !!shareId && state.shareRoles.get(shareId) === 'viewer';
}

/** The store would quietly drop such a change; the agent is told instead of being answered as if it had happened. */
function refuseViewOnlyTask(state: VeskState, task: Task, nothing: 'changed' | 'deleted'): void {
  if (viewOnly(state, task.shareId)) throw new AgentError(`"${task.title}" is in a shared list the person can only view. Nothing was ${nothing}.`);
}

function refuseViewOnlyList(state: VeskState, list: List | null): void {
  if (list && viewOnly(state, list.shareId)) throw new AgentError(`"${list.name}" is a shared list the person can only view.`);
}

function shown(call: ToolCall, task: Task): AgentTask {
  return agentTask(task, call.state());
}

function answered(call: ToolCall, count: number, first: readonly Task[]): { count: number; tasks: AgentTask[] } {
  return { count, tasks: first.map((t) => shown(call, t)) };
}

// ---- reading ------------------------------------------------------------------------------------

const listLists: Tool = (call) => {
  const view = call.view();
  // From the view's counts of its open tasks per list (the inbox's key is ''), not a pass over them.
  const counts = view.openCounts(deviceTimeZone(call.now));
  const count = (list: List | null) => countOpen(counts, list?.id ?? '', null);
  const out: unknown[] = view.inbox ? [{ id: 'inbox', name: 'Inbox', open_tasks: count(null) }] : [];
  for (const list of view.lists) {
    if (list.archived) continue;
    out.push({ id: list.id, name: list.name, open_tasks: count(list), ...(list.bucket ? { bucket_list_item: true } : {}) });
  }
  return Promise.resolve(out);
};

type DueTest = (day: string | null) => boolean;

function dueTest(due: unknown, today: string): DueTest | null {
  switch (due) {
    case 'today':
      return (d) => d !== null && d <= today;
    case 'overdue':
      return (d) => d !== null && d < today;
    case 'tomorrow':
      return (d) => d === addDays(today, 1);
    case 'week': {
      const last = addDays(today, 6);
      return (d) => d !== null && d >= today && d <= last;
    }
    case 'none':
      return (d) => d === null;
    default:
      return null;
  }
}

const listTasks: Tool = (call, args) => {
  const view = call.view();
  const done = args.done === true;
  const list = given(args.list) ? namedList(view, args.list) : false;
  if (list === undefined) throw new AgentError(`No list called ${quoted(args.list)} that this agent can see.`);
  const tag = typeof args.tag === 'string' ? args.tag.replace(/^#/, '').trim().toLowerCase() : '';
  const byDue = dueTest(args.due, call.today);
  // The list asked about by its key in the view's counts ('' for the inbox); undefined for all.
  const listKey = list === false ? undefined : (list?.id ?? '');
  const inList = listKey === undefined ? null : (t: Task) => listKeyIn(view.listById, t) === listKey;
  // The view holds its tasks in the order listings give them, so nothing is sorted per call.
  const tasks = done ? view.done : view.open;
  const zone = deviceTimeZone(call.now);
  const room = limitOf(args.limit);
  const matches = (t: Task) => !((inList && !inList(t)) || (tag && !t.tags.some((x) => x.toLowerCase() === tag)) || (byDue && !byDue(t.due ? dueDayIn(t.due, zone) : null)));
  // Open tasks by list and due day are counted from the view's counts: only the first matches
  // the answer shows are looked for.
  const counts = !done && !tag ? view.openCounts(zone) : null;
  const first: Task[] = [];
  let count = counts ? countOpen(counts, listKey, byDue) : 0;
  forEachTaskIn(tasks, 0, tasks.length, (t) => {
    if (counts && first.length >= Math.min(room, count)) return false;
    if (!matches(t)) return;
    if (first.length < room) first.push(t);
    if (!counts) count += 1;
  });
  return Promise.resolve(answered(call, count, first));
};

const searchTasks: Tool = async (call, args) => {
  const query = typeof args.query === 'string' ? args.query : '';
  if (query.trim() === '') throw new AgentError('Give a query.');
  const withDone = args.include_done === true;
  const found = searchMatcher(query);
  await wordIndexReady(() => call.state().tasks);
  // The store as it is after the wait: the index is brought to it and the view read again.
  const view = call.view();
  const candidates = searchCandidates(call.state().tasks, query);
  // Candidates are put in the view's order first, so that ties fall as they do in a search of the whole view.
  const matching = candidates
    ? [...candidates].filter((t) => (withDone || t.status === 'open') && view.taskById.get(t.id) === t && found(t)).sort(byLiveOrder)
    : await runStepsInTurns(matchesInSteps(withDone ? [view.open, view.done] : [view.open], found));
  // Only the first matches are shown: they are picked from the matches, not all of them sorted.
  return answered(call, matching.length, firstOpenTasks(matching, limitOf(args.limit)));
};

/** Tasks searched per step: a search of a hundred thousand tasks lets the page draw between steps. */
const SEARCH_STEP = 2_000;

// The view's runs are never changed in place, so a search spread over turns reads the store as
// it was when the call came in, whatever is written meanwhile. They are read where they are,
// not copied out: a search's garbage is its matches, not the store.
function* matchesInSteps(parts: readonly TaskSeq[], found: (task: Task) => boolean): Steps<Task[]> {
  const out: Task[] = [];
  const keep = (task: Task) => {
    if (found(task)) out.push(task);
  };
  for (const tasks of parts) {
    for (let start = 0; start < tasks.length; start += SEARCH_STEP) {
      forEachTaskIn(tasks, start, start + SEARCH_STEP, keep);
      yield;
    }
  }
  return out;
}

// ---- adding -------------------------------------------------------------------------------------

interface PreparedTask {
  readonly input: AddTaskInput;
  /** A list the text named that the agent's view lacks, to be made; null when none. */
  readonly newList: string | null;
}

function defaultList(view: AgentView): List | null {
  if (view.inbox) return null;
  const open = view.lists.filter((l) => !l.archived);
  if (open.length === 1 && open[0]) return open[0];
  throw new AgentError(`Say which list: this agent can add to ${open.map((l) => l.name).join(', ')}.`);
}

function explicitList(view: AgentView, item: Args): List | null | undefined {
  if (!given(item.list)) return undefined;
  const list = namedList(view, item.list);
  if (list === undefined) throw new AgentError(`No list called ${quoted(item.list)} that this agent can use.`);
  return list;
}

const NO_LIST_MAKING = (): List => {
  throw new Error('lists are made after every item is checked');
};

function prepareFromText(call: ToolCall, view: AgentView, text: string, explicit: List | null | undefined): PreparedTask {
  const built = buildQuickAddInput({ lists: view.listById, addList: NO_LIST_MAKING }, text, { now: call.now, estimates: true, createLists: false, defaultListId: null });
  const title = built?.parsed.title ?? '';
  if (!built || !title) throw new AgentError('That text has no task title in it.');
  if (title.length > AGENT_TITLE_MAX) {
    throw new AgentError(`Too long: a title can be at most ${englishNumber(AGENT_TITLE_MAX)} characters (this is ${englishNumber(title.length)}).`);
  }
  const input: AddTaskInput = { ...built.input, title };
  const named = built.parsed.listName;
  if (explicit !== undefined) return { input: { ...input, listId: explicit?.id ?? null, sectionId: null }, newList: null };
  if (named && built.input.listId === null) {
    if (call.access.listIds !== null) throw new AgentError(`No list called ${named} that this agent can use.`);
    return { input, newList: named };
  }
  if (built.input.listId !== null) {
    refuseViewOnlyList(call.state(), view.listById.get(built.input.listId) ?? null);
    return { input, newList: null };
  }
  const list = defaultList(view);
  refuseViewOnlyList(call.state(), list);
  return { input: { ...input, listId: list?.id ?? null }, newList: null };
}

function prepareFromFields(view: AgentView, state: VeskState, item: Args, explicit: List | null | undefined): PreparedTask {
  const title = typeof item.title === 'string' ? item.title.trim() : '';
  if (!title) throw new AgentError('Give `text` or `title`.');
  const list = explicit !== undefined ? explicit : defaultList(view);
  refuseViewOnlyList(state, list);
  let due: Due | null = null;
  if (given(item.due_date)) due = { date: dueDateArg(item.due_date), time: given(item.due_time) ? dueTimeArg(item.due_time) : null };
  else if (given(item.due_time)) dueTimeArg(item.due_time);
  const input: AddTaskInput = {
    title,
    listId: list?.id ?? null,
    due,
    priority: given(item.priority) ? priorityArg(item.priority) : 0,
    tags: tagsArg(item.tags),
    ...(typeof item.notes === 'string' ? { notes: item.notes } : {}),
  };
  return { input, newList: null };
}

function prepareTask(call: ToolCall, view: AgentView, item: Args): PreparedTask {
  const state = call.state();
  const explicit = explicitList(view, item);
  refuseViewOnlyList(state, explicit ?? null);
  if (typeof item.text === 'string' && item.text.trim()) return prepareFromText(call, view, item.text, explicit);
  return prepareFromFields(view, state, item, explicit);
}

/** An item's message as the whole call's refusal. */
function nothingAdded(e: unknown): unknown {
  return e instanceof AgentError ? new AgentError(`${e.message} Nothing was added.`) : e;
}

/** A list an item was prepared for, as the store holds it now: still the agent's, and writable. */
function stillUsable(view: AgentView, state: VeskState, listId: string, name: string): string {
  const list = view.listById.get(listId);
  if (!list) throw new AgentError(`No list called ${name} that this agent can use.`);
  refuseViewOnlyList(state, list);
  return list.id;
}

/**
 * Each item's list as the store holds it after the wait, every check passed before the first
 * write. A list named by text is looked up and, when there is none, made in this same step: calls
 * that waited side by side and name it in any letter case all find the one list.
 */
function listsNow(call: ToolCall, prepared: readonly PreparedTask[], before: AgentView): (string | null)[] {
  const view = call.view();
  const state = call.state();
  const named = new Map<string, { name: string; id: string | null }>();
  for (const p of prepared) {
    const key = p.newList?.toLowerCase();
    if (!p.newList || !key || named.has(key)) continue;
    const existing = view.lists.find((l) => l.name.toLowerCase() === key);
    named.set(key, { name: p.newList, id: existing ? stillUsable(view, state, existing.id, existing.name) : null });
  }
  const ids = prepared.map((p) => (p.newList || p.input.listId == null ? null : stillUsable(view, state, p.input.listId, before.listById.get(p.input.listId)?.name ?? p.input.listId)));
  for (const entry of named.values()) entry.id ??= state.addList(entry.name).id;
  return prepared.map((p, i) => (p.newList ? (named.get(p.newList.toLowerCase())?.id ?? null) : (ids[i] ?? null)));
}

const addTask: Tool = async (call, args) => {
  const items: unknown[] = Array.isArray(args.tasks) ? args.tasks : [args];
  if (items.length > AGENT_BATCH_MAX) throw new AgentError(`At most ${AGENT_BATCH_MAX} tasks in one call.`);
  const view = call.view();
  const prepared = items.map((item) => {
    try {
      return prepareTask(call, view, isObject(item) ? item : {});
    } catch (e) {
      throw nothingAdded(e);
    }
  });
  const before = call.state();
  const giveBack = await spendAgentChanges(call.agentId, prepared.filter((p) => p.newList !== null || counted(before, p.input.listId)).length);
  // The lists are checked again when the burst this call joins is made, on the store as it is then.
  // Whatever refuses the call there, its check or the store's write of the whole burst, gives back
  // what the spend took.
  const made = await addGathered(call.state, () => {
    try {
      const listIds = listsNow(call, prepared, view);
      return prepared.map((p, i) => ({ ...p.input, listId: listIds[i] ?? null }));
    } catch (e) {
      throw nothingAdded(e);
    }
  }).catch((e: unknown) => {
    giveBack();
    throw e;
  });
  const added = made.filter((t): t is Task => t !== undefined);
  if (added.length === 0) {
    giveBack();
    throw new AgentError("Quorvane couldn't add that right now. Try again in a moment. Nothing was added.");
  }
  return { added: added.map((t) => shown(call, t)) };
};

// ---- changing -----------------------------------------------------------------------------------

function duePatch(task: Task, args: Args): Pick<TaskPatch, 'due'> {
  if (args.due_date === null) return { due: null };
  if (given(args.due_date)) {
    const date = dueDateArg(args.due_date);
    return { due: { date, time: given(args.due_time) ? dueTimeArg(args.due_time) : null } };
  }
  if (args.due_time === undefined || args.due_time === '') return {};
  const time = args.due_time === null ? null : dueTimeArg(args.due_time);
  return task.due ? { due: { ...task.due, time } } : {};
}

function taskPatch(task: Task, args: Args): TaskPatch {
  const patch: TaskPatch = {};
  if (typeof args.title === 'string') {
    const title = args.title.trim();
    if (!title) throw new AgentError("A title can't be empty.");
    patch.title = title;
  }
  if (typeof args.notes === 'string') patch.notes = args.notes;
  Object.assign(patch, duePatch(task, args));
  if (given(args.priority)) patch.priority = priorityArg(args.priority);
  if (Array.isArray(args.tags)) patch.tags = tagsArg(args.tags);
  if (Object.keys(patch).length === 0) throw new AgentError('Nothing to change.');
  return patch;
}

/** The task again after a wait; gone meanwhile reads as not found. */
function again(call: ToolCall, id: string): Task {
  return taskNamed(call.view(), id);
}

/**
 * The part of a change made after the spend's wait, on the store read again: a refusal there gives
 * back what the spend took, so a change that is not made costs nothing.
 */
function afterTheWait<T>(giveBack: GiveBack, write: () => T): T {
  try {
    return write();
  } catch (e) {
    giveBack();
    throw e;
  }
}

const updateTask: Tool = async (call, args) => {
  const task = taskNamed(call.view(), args.id);
  taskPatch(task, args);
  refuseViewOnlyTask(call.state(), task, 'changed');
  const giveBack = await spendAgentChanges(call.agentId, counted(call.state(), task.listId) ? 1 : 0);
  return afterTheWait(giveBack, () => {
    // Only the fields asked for, worked out from the task as it is now: a time alone keeps the
    // day the person may have set meanwhile.
    const current = again(call, task.id);
    refuseViewOnlyTask(call.state(), current, 'changed');
    call.state().updateTask(current.id, taskPatch(current, args));
    return { updated: shown(call, again(call, current.id)) };
  });
};

const completeTask: Tool = async (call, args) => {
  const task = taskNamed(call.view(), args.id);
  refuseViewOnlyTask(call.state(), task, 'changed');
  const giveBack = await spendAgentChanges(call.agentId, counted(call.state(), task.listId) ? 1 : 0);
  return afterTheWait(giveBack, () => {
    const current = again(call, task.id);
    refuseViewOnlyTask(call.state(), current, 'changed');
    if (args.done === false) {
      if (current.status === 'done') call.state().reopenTask(current.id);
      return { reopened: shown(call, again(call, current.id)) };
    }
    if (current.status === 'done') return { already_done: shown(call, current) };
    const doneId = call.state().completeTask(current.id);
    const after = again(call, current.id);
    if (after.status === 'done') return { completed: shown(call, after) };
    if (doneId !== null || after.due?.date !== current.due?.date || after.due?.time !== current.due?.time) return { completed: true, next: shown(call, after) };
    throw new AgentError("That task can't be ticked off yet: its subtasks come first, or it's waiting for another task.");
  });
};

/** The store's own refusal of a move, told to the agent in its words. */
function refuseMove(state: VeskState, task: Task, list: List | null): void {
  refuseViewOnlyTask(state, task, 'changed');
  refuseViewOnlyList(state, list);
  if (moveRefusal(task, list ?? undefined, (shareId) => viewOnly(state, shareId)) === 'filesStayOut') {
    throw new AgentError(`"${task.title}" has files, and tasks with files stay out of lists kept on this device only. Nothing was moved.`);
  }
}

const moveTask: Tool = async (call, args) => {
  const view = call.view();
  const task = taskNamed(view, args.id);
  const list = namedList(view, args.list);
  if (list === undefined) throw new AgentError(`No list called ${quoted(args.list)} that this agent can use.`);
  const state = call.state();
  refuseMove(state, task, list);
  const giveBack = await spendAgentChanges(call.agentId, counted(state, task.listId) || counted(state, list?.id) ? 1 : 0);
  return afterTheWait(giveBack, () => {
    const current = again(call, task.id);
    const target = list ? call.view().listById.get(list.id) : null;
    if (target === undefined) throw new AgentError(`No list called ${quoted(args.list)} that this agent can use.`);
    refuseMove(call.state(), current, target);
    const movedId = call.state().moveTaskToList(current.id, target?.id ?? null);
    const moved = call.state().tasks.get(movedId);
    if (!moved || moved.deleted || (moved.listId ?? null) !== (target?.id ?? null)) throw new AgentError(`Quorvane didn't move "${current.title}". Nothing was moved.`);
    return { moved: shown(call, moved) };
  });
};

const deleteTask: Tool = async (call, args) => {
  const ids: unknown[] = Array.isArray(args.ids) ? args.ids : given(args.id) ? [args.id] : [];
  if (ids.length === 0) throw new AgentError('Give `id`, or `ids` for several.');
  if (ids.length > AGENT_BATCH_MAX) throw new AgentError(`At most ${AGENT_BATCH_MAX} tasks in one call.`);
  const view = call.view();
  const tasks = [...new Set(ids)].map((id) => taskNamed(view, id));
  const state = call.state();
  for (const task of tasks) refuseViewOnlyTask(state, task, 'deleted');
  const giveBack = await spendAgentChanges(call.agentId, tasks.filter((t) => counted(state, t.listId)).length);
  return afterTheWait(giveBack, () => {
    const now = call.view();
    // A task the person deleted meanwhile is not named again; the others are checked as they are now.
    const current = tasks.map((t) => now.taskById.get(t.id)).filter((t): t is Task => !!t);
    for (const task of current) refuseViewOnlyTask(call.state(), task, 'deleted');
    call.state().deleteTasks(current.map((t) => t.id));
    const after = call.state();
    const deleted = tasks.map((t) => after.tasks.get(t.id)).filter((t): t is Task => !!t && t.deleted);
    return { deleted: deleted.map((t) => shown(call, t)), where: 'In Recently deleted for 30 days, where the person can put them back.' };
  });
};

export const TASK_TOOLS: Readonly<Record<string, Tool>> = {
  list_lists: listLists,
  list_tasks: listTasks,
  search_tasks: searchTasks,
  add_task: addTask,
  update_task: updateTask,
  complete_task: completeTask,
  move_task: moveTask,
  delete_task: deleteTask,
};
