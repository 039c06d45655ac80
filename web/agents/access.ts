import type { List, Task } from '../model';
import { isInInbox, liveLists, liveTasks, taskIndex } from '../model';
import type { VeskData } from '../store';
import { agentsStore, type AgentRecord } from './agentsStore';

/** What one agent may do, derived from its record at each call. */
export interface AgentAccess {
  readonly canChange: boolean;
  readonly canDelete: boolean;
  readonly canReadJournal: boolean;
  /** The lists it may see besides the inbox; null for every list. */
  readonly listIds: ReadonlySet<string> | null;
  /** Whether it sees tasks in no list. */
  readonly inbox: boolean;
}

const NO_ACCESS: AgentAccess = { canChange: false, canDelete: false, canReadJournal: false, listIds: new Set(), inbox: false };

export function agentAccess(agentId: string, agents: readonly AgentRecord[] = agentsStore.getState().agents): AgentAccess {
  const record = agents.find((a) => a.id === agentId);
  if (!record) return NO_ACCESS;
  const lists = Array.isArray(record.lists) ? record.lists.filter((l): l is string => typeof l === 'string') : null;
  return {
    canChange: !record.readOnly,
    canDelete: !record.readOnly && record.canDelete === true,
    canReadJournal: lists === null && record.canReadJournal === true,
    listIds: lists === null ? null : new Set(lists.filter((l) => l !== 'inbox')),
    inbox: lists === null || lists.includes('inbox'),
  };
}

/** Finds one of the tasks a view holds by its id. */
export interface TaskLookup {
  get(id: string): Task | undefined;
}

/** The lists and live tasks one agent sees. */
export interface AgentView {
  /** Its live lists in list order. */
  readonly lists: readonly List[];
  readonly listById: ReadonlyMap<string, List>;
  /** Its live tasks: the open ones in the open-task order, then the done ones newest first. */
  readonly tasks: readonly Task[];
  /** The open ones alone, in the open-task order. */
  readonly open: readonly Task[];
  /** The done ones alone, newest first. */
  readonly done: readonly Task[];
  readonly taskById: TaskLookup;
  readonly inbox: boolean;
}

type ViewData = Pick<VeskData, 'tasks' | 'lists'>;

/**
 * An agent that may see every list, with no list behind a passcode, sees every live task: its view
 * is the store's own index, which follows each change instead of being made again. A view made
 * afresh costs a pass over every task and a map of them all, and with agents adding and reading in
 * turns at a hundred thousand tasks, every read after a write paid it.
 */
function wholeView(data: ViewData, lists: readonly List[], listById: ReadonlyMap<string, List>, inbox: boolean): AgentView {
  const index = taskIndex(data.tasks);
  const taskById: TaskLookup = {
    get: (id) => {
      const task = data.tasks.get(id);
      return task && !task.deleted ? task : undefined;
    },
  };
  return {
    lists,
    listById,
    get tasks() {
      return index.live;
    },
    open: index.open,
    get done() {
      return index.done;
    },
    taskById,
    inbox,
  };
}

function buildView(data: ViewData, access: AgentAccess, locked: ReadonlySet<string>): AgentView {
  const lists = liveLists(data.lists).filter((l) => !locked.has(l.id) && (access.listIds === null || access.listIds.has(l.id)));
  const listById = new Map(lists.map((l) => [l.id, l]));
  if (access.listIds === null && access.inbox && locked.size === 0) return wholeView(data, lists, listById, access.inbox);
  const tasks: Task[] = [];
  for (const task of liveTasks(data)) {
    if (task.listId !== null && listById.has(task.listId)) tasks.push(task);
    else if (task.listId !== null && locked.has(task.listId)) continue;
    else if (access.inbox && isInInbox(task, data.lists)) tasks.push(task);
  }
  const open = tasks.filter((t) => t.status === 'open');
  const done = tasks.filter((t) => t.status !== 'open');
  return { lists, listById, tasks, open, done, taskById: new Map(tasks.map((t) => [t.id, t])), inbox: access.inbox };
}

function accessKey(access: AgentAccess, locked: ReadonlySet<string>): string {
  const ids = access.listIds === null ? '*' : [...access.listIds].sort().join(',');
  return `${ids}|${access.inbox ? 1 : 0}|${[...locked].sort().join(',')}`;
}

// Each agent's view is worked out once per store change: a client that pages through tasks asks
// many times over the same data.
const views = new WeakMap<ReadonlyMap<string, Task>, { lists: ReadonlyMap<string, List>; byKey: Map<string, AgentView> }>();

/** The store as the agent sees it: lists with a passcode are always out, opened on screen or not. */
export function agentVisibleData(data: ViewData, access: AgentAccess, locked: ReadonlySet<string>): AgentView {
  let entry = views.get(data.tasks);
  if (!entry || entry.lists !== data.lists) {
    entry = { lists: data.lists, byKey: new Map() };
    views.set(data.tasks, entry);
  }
  const key = accessKey(access, locked);
  let view = entry.byKey.get(key);
  if (!view) {
    view = buildView(data, access, locked);
    entry.byKey.set(key, view);
  }
  return view;
}
