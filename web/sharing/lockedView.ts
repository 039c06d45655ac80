// The store as every view sees it: the tasks of locked lists that are not opened in this session
// are left out, and so are the tags only those tasks carry. Views, counts, search and the tag list
// all read through this, so a closed list shows nowhere.
//
// It runs on every store change, so it works from the last result: when only tasks changed, the
// changed tasks are patched into the previous view instead of filtering every task again.
import type { List, Tag, Task } from '../model';
import { RecordMap, type VeskData } from '../store';
import { closedListIds, lockSession } from './listLocks';

type Counts = Map<string, number>;

interface Memo {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  readonly tags: ReadonlyMap<string, Tag>;
  readonly open: ReadonlySet<string>;
  readonly closed: ReadonlySet<string>;
  readonly visibleTasks: ReadonlyMap<string, Task>;
  /** How many live visible, and live hidden, tasks carry each tag name. */
  readonly visibleUse: Counts;
  readonly hiddenUse: Counts;
  readonly hiddenTags: ReadonlySet<string>;
  readonly visibleTags: ReadonlyMap<string, Tag>;
}

let memo: Memo | null = null;
let last: { readonly state: object; readonly open: ReadonlySet<string>; readonly view: object } | null = null;

function count(use: Counts, task: Task, by: 1 | -1): void {
  if (task.deleted) return;
  for (const name of task.tags) {
    const n = (use.get(name) ?? 0) + by;
    if (n > 0) use.set(name, n);
    else use.delete(name);
  }
}

function tally(closed: ReadonlySet<string>, task: Task, visibleUse: Counts, hiddenUse: Counts, by: 1 | -1): boolean {
  const hidden = task.listId !== null && closed.has(task.listId);
  count(hidden ? hiddenUse : visibleUse, task, by);
  return hidden;
}

function sameIds(a: ReadonlySet<string>, b: ReadonlySet<string>): boolean {
  if (a.size !== b.size) return false;
  for (const id of a) if (!b.has(id)) return false;
  return true;
}

function hiddenTagNames(visibleUse: Counts, hiddenUse: Counts): Set<string> {
  const names = new Set<string>();
  for (const name of hiddenUse.keys()) if (!visibleUse.has(name)) names.add(name);
  return names;
}

function withoutKeys<V>(map: ReadonlyMap<string, V>, drop: (value: V) => boolean): ReadonlyMap<string, V> {
  if (map instanceof RecordMap) {
    let out: RecordMap<V> = map;
    for (const [key, value] of map) if (drop(value)) out = out.without(key);
    return out;
  }
  return new Map([...map].filter(([, value]) => !drop(value)));
}

function tagsView(tags: ReadonlyMap<string, Tag>, hidden: ReadonlySet<string>): ReadonlyMap<string, Tag> {
  return hidden.size === 0 ? tags : withoutKeys(tags, (tag) => hidden.has(tag.name));
}

function fullMemo(data: VeskData, open: ReadonlySet<string>, closed: ReadonlySet<string>): Memo {
  const visibleUse: Counts = new Map();
  const hiddenUse: Counts = new Map();
  const visibleTasks = withoutKeys(data.tasks, (task) => tally(closed, task, visibleUse, hiddenUse, 1));
  const hiddenTags = hiddenTagNames(visibleUse, hiddenUse);
  return { tasks: data.tasks, lists: data.lists, tags: data.tags, open, closed, visibleTasks, visibleUse, hiddenUse, hiddenTags, visibleTags: tagsView(data.tags, hiddenTags) };
}

/** The previous view with the tasks changed since then patched in. */
function patchedMemo(before: Memo, data: VeskData, open: ReadonlySet<string>): Memo {
  const { closed, visibleUse, hiddenUse } = before;
  let visibleTasks = before.visibleTasks as RecordMap<Task>;
  if (data.tasks !== before.tasks) {
    (data.tasks as RecordMap<Task>).changesSince(
      before.tasks as RecordMap<Task>,
      (id, task) => {
        const old = before.tasks.get(id);
        if (old) tally(closed, old, visibleUse, hiddenUse, -1);
        visibleTasks = tally(closed, task, visibleUse, hiddenUse, 1) ? visibleTasks.without(id) : visibleTasks.with(id, task);
      },
      (id) => {
        const old = before.tasks.get(id);
        if (old) tally(closed, old, visibleUse, hiddenUse, -1);
        visibleTasks = visibleTasks.without(id);
      },
    );
  }
  const names = hiddenTagNames(visibleUse, hiddenUse);
  const hiddenTags = sameIds(names, before.hiddenTags) ? before.hiddenTags : names;
  const visibleTags = hiddenTags === before.hiddenTags && data.tags === before.tags ? before.visibleTags : tagsView(data.tags, hiddenTags);
  return { tasks: data.tasks, lists: data.lists, tags: data.tags, open, closed, visibleTasks, visibleUse, hiddenUse, hiddenTags, visibleTags };
}

function nextMemo(data: VeskData, open: ReadonlySet<string>): Memo | null {
  const closed = memo && memo.lists === data.lists && memo.open === open ? memo.closed : closedListIds(data.lists, open);
  if (closed.size === 0) return null;
  const incremental = memo !== null && sameIds(closed, memo.closed) && data.tasks instanceof RecordMap && memo.tasks instanceof RecordMap && memo.visibleTasks instanceof RecordMap;
  // The counts are patched in place: the old memo is not read again once replaced.
  return incremental ? patchedMemo({ ...memo!, closed }, data, open) : fullMemo(data, open, closed);
}

/** The state with the tasks and tags of closed locked lists left out; the state itself when none is closed. */
export function lockedView<S extends VeskData>(state: S): S {
  const open = lockSession.getState().open;
  if (last && last.state === state && last.open === open) return last.view as S;
  const next = nextMemo(state, open);
  if (!next) {
    // Nothing is hidden; the next closed list starts from a full pass.
    memo = null;
    last = { state, open, view: state };
    return state;
  }
  memo = next;
  const view = next.visibleTasks === state.tasks && next.visibleTags === state.tags ? state : { ...state, tasks: next.visibleTasks, tags: next.visibleTags };
  last = { state, open, view };
  return view;
}

/** Forgets the last view; for tests that start from a fresh session. */
export function resetLockedView(): void {
  memo = null;
  last = null;
}
