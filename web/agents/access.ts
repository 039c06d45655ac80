import type { List, Task } from '../model';
import { asArray, byCompletionNewest, bySmartOrder, deviceTimeZone, isInInbox, liveLists, patchedByChanges, taskChanges, taskIndex, TaskRun, type TaskChange, type TaskSeq } from '../model';
import { countedOpen, patchedCounts, type OpenCounts } from './openCounts';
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
  /**
   * The open ones alone, in the open-task order, as a run: after a change it is patched piece by
   * piece, and a reader that wants its first few reads no copy of the whole.
   */
  readonly open: TaskSeq;
  /** The done ones alone, newest first. */
  readonly done: readonly Task[];
  readonly taskById: TaskLookup;
  readonly inbox: boolean;
  /** How many open tasks it holds per list and due day, worked out for the given zone. */
  openCounts(zone: string): OpenCounts;
}

type ViewData = Pick<VeskData, 'tasks' | 'lists'>;

/** A task's way into an agent's view: the one test every view is made and read through. */
type Gate = (task: Task) => boolean;

/**
 * Whether a task reaches the agent: live, and in one of its lists, or in the inbox when it sees the
 * inbox. A task in a list with a passcode never does, whatever list it came from.
 */
function gateOf(access: AgentAccess, locked: ReadonlySet<string>, lists: ReadonlyMap<string, List>, listById: ReadonlyMap<string, List>): Gate {
  return (task) => {
    if (task.deleted) return false;
    if (task.listId !== null && listById.has(task.listId)) return true;
    if (task.listId !== null && locked.has(task.listId)) return false;
    return access.inbox && isInInbox(task, lists);
  };
}

/** What a view is made of besides its tasks: the same while the lists and the agent's access are. */
interface Frame {
  readonly lists: readonly List[];
  readonly listById: ReadonlyMap<string, List>;
  readonly gate: Gate;
  readonly inbox: boolean;
  /** Sees every live task: its view is the store's own index. */
  readonly whole: boolean;
}

function frameOf(data: ViewData, access: AgentAccess, locked: ReadonlySet<string>): Frame {
  const lists = liveLists(data.lists).filter((l) => !locked.has(l.id) && (access.listIds === null || access.listIds.has(l.id)));
  const listById = new Map(lists.map((l) => [l.id, l]));
  const whole = access.listIds === null && access.inbox && locked.size === 0;
  return { lists, listById, gate: gateOf(access, locked, data.lists, listById), inbox: access.inbox, whole };
}

/** A view's counts, once worked out: the next view's are patched from them. */
interface Counted {
  value: OpenCounts | null;
}

function viewOf(data: ViewData, frame: Frame, counted: Counted, open: () => TaskSeq, done: () => readonly Task[]): AgentView {
  let all: readonly Task[] | null = null;
  return {
    lists: frame.lists,
    listById: frame.listById,
    get tasks() {
      all ??= asArray(open()).concat(done());
      return all;
    },
    get open() {
      return open();
    },
    get done() {
      return done();
    },
    taskById: {
      get: (id) => {
        const task = data.tasks.get(id);
        return task && frame.gate(task) ? task : undefined;
      },
    },
    inbox: frame.inbox,
    openCounts: (zone) => {
      if (counted.value?.zone !== zone) counted.value = countedOpen(open(), frame.listById, zone);
      return counted.value;
    },
  };
}

/**
 * An agent that may see every list, with no list behind a passcode, sees every live task: its view
 * is the store's own index, which follows each change instead of being made again. A view made
 * afresh costs a pass over every task, and with agents adding and reading in turns at a hundred
 * thousand tasks, every read after a write paid it.
 */
function wholeView(data: ViewData, frame: Frame, counted: Counted): AgentView {
  const index = taskIndex(data.tasks);
  return viewOf(
    data,
    frame,
    counted,
    () => index.openRun,
    () => index.done,
  );
}

/** The tasks of an agent that sees only some, in order, and the tasks map they were worked out for. */
interface Sorted {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly open: TaskRun;
  readonly done: readonly Task[];
}

/** Where one kind of access keeps the tasks it last put in order: the next view starts from them. */
interface SortedHeld {
  value: Sorted | null;
}

function madeSorted(tasks: ReadonlyMap<string, Task>, frame: Frame): Sorted {
  const index = taskIndex(tasks);
  return { tasks, open: TaskRun.of(index.open.filter(frame.gate)), done: index.done.filter(frame.gate) };
}

/** The sorted tasks after a change: the changed tasks leave and those the gate lets through come back in their places. */
function patchedSorted(before: Sorted, tasks: ReadonlyMap<string, Task>, changes: readonly TaskChange[], frame: Frame): Sorted {
  return {
    tasks,
    open: patchedByChanges(before.open, changes, (t) => t.status === 'open' && frame.gate(t), bySmartOrder),
    done: patchedByChanges(before.done, changes, (t) => t.status !== 'open' && frame.gate(t), byCompletionNewest),
  };
}

/** The sorted tasks for a tasks map: the last ones when they are for it, else patched from them where the map tells what changed. */
function sortedFrom(last: Sorted | null, tasks: ReadonlyMap<string, Task>, frame: Frame): Sorted {
  if (last?.tasks === tasks) return last;
  const changes = last && taskChanges(last.tasks, tasks);
  return last && changes ? patchedSorted(last, tasks, changes, frame) : madeSorted(tasks, frame);
}

/**
 * The view of an agent that sees only some tasks. Its tasks are put in order when a tool first
 * reads them, from the last tasks put in order for the same access, patched by what changed since:
 * an add reads none of them, and a listing after several adds patches once.
 */
function partView(data: ViewData, frame: Frame, counted: Counted, held: SortedHeld): AgentView {
  let sorted: Sorted | null = null;
  const get = (): Sorted => {
    if (!sorted) {
      sorted = sortedFrom(held.value, data.tasks, frame);
      held.value = sorted;
    }
    return sorted;
  };
  return viewOf(
    data,
    frame,
    counted,
    () => get().open,
    () => get().done,
  );
}

interface Made {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  /** The device's zone the open tasks were put in order for. */
  readonly zone: string;
  readonly frame: Frame;
  readonly view: AgentView;
  readonly counted: Counted;
  readonly sorted: SortedHeld;
}

function accessKey(access: AgentAccess, locked: ReadonlySet<string>): string {
  const ids = access.listIds === null ? '*' : [...access.listIds].sort().join(',');
  return `${ids}|${access.inbox ? 1 : 0}|${[...locked].sort().join(',')}`;
}

// Each kind of access keeps its last view: a client that pages through tasks asks many times over
// the same data, and after a change the next view is patched from it. A change of access or of the
// locked lists is a new kind; the oldest kinds are let go.
const made = new Map<string, Made>();
const KINDS_KEPT = 32;

/** The store as the agent sees it: lists with a passcode are always out, opened on screen or not. */
export function agentVisibleData(data: ViewData, access: AgentAccess, locked: ReadonlySet<string>): AgentView {
  const key = accessKey(access, locked);
  const zone = deviceTimeZone();
  const last = made.get(key);
  if (last && last.tasks === data.tasks && last.lists === data.lists && last.zone === zone) return last.view;
  const follows = last && last.lists === data.lists && last.zone === zone ? last : null;
  const frame = follows ? follows.frame : frameOf(data, access, locked);
  const before = follows?.counted.value;
  const changes = before && taskChanges(follows.tasks, data.tasks);
  const counted: Counted = { value: before && changes ? patchedCounts(before, changes, (t) => t.status === 'open' && frame.gate(t), frame.listById) : null };
  const sorted: SortedHeld = follows ? follows.sorted : { value: null };
  const view = frame.whole ? wholeView(data, frame, counted) : partView(data, frame, counted, sorted);
  made.delete(key);
  made.set(key, { tasks: data.tasks, lists: data.lists, zone, frame, view, counted, sorted });
  if (made.size > KINDS_KEPT) made.delete(made.keys().next().value!);
  return view;
}
