import type { List, Tag, Task } from '../model';
import { isDeviceOnlyList } from '../model';

const namesIndex = new WeakMap<ReadonlyMap<string, Tag>, Map<string, Tag>>();

/** Tag records by name (live ones preferred), memoised on the map. */
export function tagsByName(tags: ReadonlyMap<string, Tag>): Map<string, Tag> {
  let index = namesIndex.get(tags);
  if (index) return index;
  index = new Map();
  for (const tag of tags.values()) {
    const cur = index.get(tag.name);
    if (!cur || (cur.deleted && !tag.deleted)) index.set(tag.name, tag);
  }
  namesIndex.set(tags, index);
  return index;
}

const liveNamesIndex = new WeakMap<ReadonlyMap<string, Tag>, string[]>();

export function liveTagNames(tags: ReadonlyMap<string, Tag>): string[] {
  let names = liveNamesIndex.get(tags);
  if (names) return names;
  names = [];
  for (const tag of tags.values()) if (!tag.deleted) names.push(tag.name);
  liveNamesIndex.set(tags, names);
  return names;
}

const deviceOnlyIndex = new WeakMap<ReadonlyMap<string, Task>, { lists: ReadonlyMap<string, List>; names: Set<string> }>();

/**
 * Names of tags carried only by live tasks in device-only lists, computed once per
 * task map so that selecting many dirty tags does not scan every task per tag.
 */
export function deviceOnlyTagNames(tasks: ReadonlyMap<string, Task>, lists: ReadonlyMap<string, List>): Set<string> {
  const cached = deviceOnlyIndex.get(tasks);
  if (cached && cached.lists === lists) return cached.names;
  const onlyDevice = new Map<string, boolean>();
  for (const task of tasks.values()) {
    if (task.deleted) continue;
    const local = isDeviceOnlyList(task.listId ? lists.get(task.listId) : undefined);
    for (const name of task.tags) onlyDevice.set(name, (onlyDevice.get(name) ?? true) && local);
  }
  const names = new Set<string>();
  for (const [name, only] of onlyDevice) if (only) names.add(name);
  deviceOnlyIndex.set(tasks, { lists, names });
  return names;
}
