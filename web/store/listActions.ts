import type { AwayPeriod, DayNote, List, ListFolder, SavedFilter, Task } from '../model';
import { AWAY_PERIODS_MAX, DAY_PATTERN, PALETTE_OFFSET, awayDateMoves, cleanDayNote, dayNoteId, isValidId, listSections, newId, normalizeFilterRules, paletteColor, addDays, todayStr } from '../model';
import { t } from '../i18n';
import { FILE_DELETE_GRACE_MS, enqueueFileOpsTx, photoFileId } from './binActions';
import { completeTaskTx } from './completionActions';
import { run, type Ctx } from './context';
import { settingsOf, updateSettingsTx } from './settingsActions';
import { addTaskTx, byOrder, deleteTaskTx, writeTask } from './taskActions';
import { copiedContent } from './taskCopyActions';
import type { Tx } from './tx';

export interface AddListOptions {
  id?: string;
  deviceOnly?: boolean;
}

export type ListPatch = Partial<Omit<List, 'id' | 'createdAt' | 'updatedAt' | 'deleted' | 'deviceOnly' | 'bucket'>>;

function liveCount(map: ReadonlyMap<string, { deleted: boolean }>): number {
  let n = 0;
  for (const r of map.values()) if (!r.deleted) n += 1;
  return n;
}

function largest<T>(items: Iterable<T>, of: (item: T) => number): number {
  let max = 0;
  for (const item of items) max = Math.max(max, of(item));
  return max;
}

export function addListTx(tx: Tx, name: string, color?: string | null, options: AddListOptions = {}): List {
  const id = options.id && isValidId(options.id) ? options.id : newId();
  const existing = tx.live('lists', id);
  if (existing) return existing;
  const lists = tx.map('lists');
  const list: List = {
    id,
    name: String(name ?? '').trim(),
    color: color || paletteColor(liveCount(lists), PALETTE_OFFSET.lists),
    icon: null,
    sortOrder: largest(lists.values(), (l) => (l.deleted ? 0 : l.sortOrder)) + 1,
    archived: false,
    createdAt: tx.stamp,
    updatedAt: tx.stamp,
    deleted: false,
  };
  if (options.deviceOnly === true) list.deviceOnly = true;
  tx.write('lists', list);
  return list;
}

function updateListTx(tx: Tx, id: string, patch: ListPatch): void {
  const list = tx.live('lists', id);
  if (!list) return;
  const clean = { ...patch } as Partial<List>;
  delete clean.deviceOnly;
  delete clean.bucket;
  if (typeof clean.name === 'string') clean.name = clean.name.trim();
  // A list that others share cannot be locked by one of them.
  if (list.shareId && 'lock' in clean) clean.lock = null;
  const next = { ...list } as Record<string, unknown>;
  for (const [k, v] of Object.entries(clean)) {
    if (k === 'id') continue;
    if (v === undefined) delete next[k];
    else next[k] = v;
  }
  if (!tx.write('lists', tx.touch(next as unknown as List, {}))) return;
  if (list.shareId && typeof clean.name === 'string' && clean.name !== list.name) {
    tx.logActivity(list.shareId, 'list.renamed', { title: clean.name, detail: list.name });
  }
}

function foldersOf(tx: Tx): ListFolder[] {
  return settingsOf(tx).listFolders;
}

/** Given items first in the given order, then the rest; sortOrder renumbered from `step`. */
function arrangedOrders<T extends { id: string; sortOrder: number }>(items: readonly T[], ids: readonly string[], step: number): T[] {
  const byId = new Map(items.map((i) => [i.id, i]));
  const first: T[] = [];
  for (const id of ids) {
    const item = byId.get(id);
    if (item && !first.includes(item)) first.push(item);
  }
  const rest = items.filter((i) => !first.includes(i)).sort((a, b) => a.sortOrder - b.sortOrder);
  return [...first, ...rest].map((item, i) => ({ ...item, sortOrder: (i + 1) * step }));
}

function duplicateListTx(tx: Tx, id: string, options: { name?: string; includeCompleted?: boolean }): List | null {
  const source = tx.live('lists', id);
  if (!source) return null;
  const name = options.name?.trim() || `${source.name} copy`;
  const copy = addListTx(tx, name, source.color, { deviceOnly: source.deviceOnly === true && !source.shareId });
  const sectionIds = new Map<string, string>();
  const extra: Partial<List> = {};
  const sections = listSections(source);
  if (sections.length > 0) {
    extra.sections = sections.map((s) => {
      const fresh = newId(12);
      sectionIds.set(s.id, fresh);
      return { ...s, id: fresh };
    });
    if (source.view) extra.view = source.view;
  }
  if (source.lock !== undefined && source.lock !== null) extra.lock = source.lock;
  let list = copy;
  if (Object.keys(extra).length > 0) {
    list = tx.touch(copy, extra);
    tx.write('lists', list);
  }
  const tasks: Task[] = [];
  for (const task of tx.map('tasks').values()) {
    if (task.deleted || task.listId !== id) continue;
    if (task.status === 'done' && !options.includeCompleted) continue;
    tasks.push(task);
  }
  tasks.sort(byOrder);
  for (const task of tasks) {
    const sectionId = task.sectionId ? sectionIds.get(task.sectionId) : undefined;
    addTaskTx(tx, {
      ...copiedContent(task),
      listId: list.id,
      // A list copy is a template: its subtasks start unticked.
      subtasks: task.subtasks.map((s) => ({ id: newId(12), title: s.title, done: false })),
      ...(sectionId ? { sectionId } : {}),
    });
  }
  return tx.get('lists', list.id) ?? list;
}

function startAwayTx(tx: Tx, from: string, to: string, move: boolean): { period: AwayPeriod; moved: number } | null {
  if (!DAY_PATTERN.test(from) || !DAY_PATTERN.test(to) || from > to) return null;
  const period: AwayPeriod = { id: newId(12), from, to, moved: move, createdAt: tx.stamp };
  let moved = 0;
  if (move) {
    for (const m of awayDateMoves([...tx.map('tasks').values()], period)) {
      const task = tx.live('tasks', m.id);
      if (task && writeTask(tx, tx.touch(task, { due: m.due, deadline: m.deadline }))) moved += 1;
    }
  }
  const kept = settingsOf(tx).awayPeriods.filter((p) => p.to < from || p.from > to);
  updateSettingsTx(tx, { awayPeriods: [...kept, period].slice(-AWAY_PERIODS_MAX) });
  return { period, moved };
}

export interface BucketItemInput {
  title: string;
  icon?: string;
  color?: string | null;
  note?: string;
  id?: string;
}

function liveBucket(tx: Tx, id: string): List | undefined {
  const list = tx.live('lists', id);
  return list?.bucket === true ? list : undefined;
}

export function listActions(ctx: Ctx) {
  return {
    addList(name: string, color?: string | null, options: AddListOptions = {}): List {
      return run(ctx, (tx) => addListTx(tx, name, color, options));
    },
    updateList(id: string, patch: ListPatch): void {
      run(ctx, (tx) => updateListTx(tx, id, patch));
    },
    /** Buries a list; its live tasks go to the bin unless they should stay (then they read as Inbox tasks). */
    deleteList(id: string, options: { moveTasksToInbox?: boolean } = {}): void {
      run(ctx, (tx) => {
        const list = tx.live('lists', id);
        if (!list || tx.isViewer(list.shareId)) return;
        if (!options.moveTasksToInbox) {
          const ids: string[] = [];
          for (const task of tx.map('tasks').values()) if (!task.deleted && task.listId === id) ids.push(task.id);
          for (const taskId of ids) deleteTaskTx(tx, taskId, true);
        }
        tx.write('lists', tx.touch(list, { deleted: true }));
        const photo = photoFileId(list.bucketPhoto);
        if (photo) enqueueFileOpsTx(tx, [photo], 'delete', tx.stamp + FILE_DELETE_GRACE_MS);
      });
    },
    duplicateList(id: string, options: { name?: string; includeCompleted?: boolean } = {}): List | null {
      return run(ctx, (tx) => duplicateListTx(tx, id, options));
    },
    findListByName(name: string): List | undefined {
      const wanted = String(name ?? '')
        .trim()
        .toLowerCase();
      if (!wanted) return undefined;
      for (const list of ctx.get().lists.values()) if (!list.deleted && list.name.toLowerCase() === wanted) return list;
      return undefined;
    },

    addListFolder(name: string, listIds: readonly string[] = []): ListFolder {
      return run(ctx, (tx) => {
        const folders = foldersOf(tx);
        const moving = new Set(listIds);
        const folder: ListFolder = {
          id: newId(12),
          name: String(name ?? '').trim() || t('common.folder'),
          listIds: [...moving],
          sortOrder: largest(folders, (f) => f.sortOrder) + 1,
        };
        const others = folders.map((f) => (f.listIds.some((l) => moving.has(l)) ? { ...f, listIds: f.listIds.filter((l) => !moving.has(l)) } : f));
        updateSettingsTx(tx, { listFolders: [...others, folder] });
        return folder;
      });
    },
    updateListFolder(id: string, patch: Partial<Pick<ListFolder, 'name' | 'listIds'>>): void {
      run(ctx, (tx) => {
        const folders = foldersOf(tx);
        if (!folders.some((f) => f.id === id)) return;
        const name = patch.name === undefined ? undefined : patch.name.trim();
        updateSettingsTx(tx, {
          listFolders: folders.map((f) => (f.id === id ? { ...f, ...(name ? { name } : {}), ...(patch.listIds ? { listIds: [...patch.listIds] } : {}) } : f)),
        });
      });
    },
    /** Removes a folder; its lists stay, outside any folder. */
    deleteListFolder(id: string): void {
      run(ctx, (tx) => {
        const folders = foldersOf(tx);
        if (folders.some((f) => f.id === id)) updateSettingsTx(tx, { listFolders: folders.filter((f) => f.id !== id) });
      });
    },
    moveListToFolder(listId: string, folderId: string | null): void {
      run(ctx, (tx) => {
        const folders = foldersOf(tx);
        if (folderId !== null && !folders.some((f) => f.id === folderId)) return;
        const next = folders.map((f) => {
          const without = f.listIds.filter((l) => l !== listId);
          if (f.id === folderId) return { ...f, listIds: [...without, listId] };
          return without.length === f.listIds.length ? f : { ...f, listIds: without };
        });
        updateSettingsTx(tx, { listFolders: next });
      });
    },
    /** Orders lists inside a folder, or the lists in no folder (then by sortOrder 100, 200, ...). */
    arrangeLists(folderId: string | null, ids: readonly string[]): void {
      run(ctx, (tx) => {
        const folders = foldersOf(tx);
        if (folderId !== null) {
          const folder = folders.find((f) => f.id === folderId);
          if (!folder) return;
          const given = ids.filter((id, i) => folder.listIds.includes(id) && ids.indexOf(id) === i);
          const listIds = [...given, ...folder.listIds.filter((id) => !given.includes(id))];
          updateSettingsTx(tx, { listFolders: folders.map((f) => (f.id === folderId ? { ...f, listIds } : f)) });
          return;
        }
        const inFolder = new Set(folders.flatMap((f) => f.listIds));
        const loose = [...tx.map('lists').values()].filter((l) => !l.deleted && !inFolder.has(l.id));
        for (const l of arrangedOrders(loose, ids, 100)) {
          const current = tx.get('lists', l.id)!;
          if (current.sortOrder !== l.sortOrder) tx.write('lists', tx.touch(current, { sortOrder: l.sortOrder }));
        }
      });
    },
    arrangeFolders(ids: readonly string[]): void {
      run(ctx, (tx) => updateSettingsTx(tx, { listFolders: arrangedOrders(foldersOf(tx), ids, 1) }));
    },

    addSavedFilter(name: string, rules: unknown, options: { color?: string; icon?: string | null } = {}): SavedFilter {
      return run(ctx, (tx) => {
        const filters = settingsOf(tx).savedFilters;
        const filter: SavedFilter = {
          id: newId(12),
          name: String(name ?? '').trim() || t('common.filter'),
          color: options.color || paletteColor(filters.length, PALETTE_OFFSET.savedFilters),
          icon: options.icon ?? null,
          rules: normalizeFilterRules(rules),
          sortOrder: largest(filters, (f) => f.sortOrder) + 1,
        };
        updateSettingsTx(tx, { savedFilters: [...filters, filter] });
        return filter;
      });
    },
    updateSavedFilter(id: string, patch: Partial<Omit<SavedFilter, 'id'>>): void {
      run(ctx, (tx) => {
        const filters = settingsOf(tx).savedFilters;
        if (!filters.some((f) => f.id === id)) return;
        const next = filters.map((f) => {
          if (f.id !== id) return f;
          const merged: SavedFilter = { ...f, ...patch, id };
          merged.name = String(merged.name ?? '').trim() || f.name;
          merged.rules = normalizeFilterRules(merged.rules);
          return merged;
        });
        updateSettingsTx(tx, { savedFilters: next });
      });
    },
    deleteSavedFilter(id: string): void {
      run(ctx, (tx) => {
        const filters = settingsOf(tx).savedFilters;
        if (filters.some((f) => f.id === id)) updateSettingsTx(tx, { savedFilters: filters.filter((f) => f.id !== id) });
      });
    },
    arrangeFilters(ids: readonly string[]): void {
      run(ctx, (tx) => updateSettingsTx(tx, { savedFilters: arrangedOrders(settingsOf(tx).savedFilters, ids, 1) }));
    },

    /** Writes a day's note; an empty text deletes it, an unchanged one writes nothing. */
    setDayNote(date: string, text: string): void {
      run(ctx, (tx) => {
        if (!DAY_PATTERN.test(date)) return;
        const clean = cleanDayNote(text);
        const id = dayNoteId(date);
        const current = tx.get('dayNotes', id);
        const live = current && !current.deleted ? current : undefined;
        if (!clean) {
          if (live) tx.write('dayNotes', tx.touch(live, { deleted: true }));
          return;
        }
        if (live && live.text === clean) return;
        const note: DayNote = current ? tx.touch(current, { date, text: clean, deleted: false }) : { id, date, text: clean, createdAt: tx.stamp, updatedAt: tx.stamp, deleted: false };
        tx.write('dayNotes', note);
      });
    },

    /** A bucket-list item: a list marked as one; an existing list of the given id is returned as it is. */
    addBucketItem(input: BucketItemInput): List {
      return run(ctx, (tx) => {
        const existing = input.id ? tx.get('lists', input.id) : undefined;
        if (existing) return existing;
        const list = addListTx(tx, input.title, input.color, input.id ? { id: input.id } : {});
        const note = String(input.note ?? '').trim();
        const item = tx.touch(list, { bucket: true, icon: input.icon || '🌍', ...(note ? { bucketNote: note } : {}) });
        tx.write('lists', item);
        return item;
      });
    },
    /** Ticks off an item, optionally completing its open steps, with a memory to keep. */
    tickOffBucket(id: string, options: { memory?: string; closeSteps?: boolean } = {}): void {
      run(ctx, (tx) => {
        if (!liveBucket(tx, id)) return;
        if (options.closeSteps) {
          const open = [...tx.map('tasks').values()].filter((t) => !t.deleted && t.status === 'open' && t.listId === id);
          for (const task of open) completeTaskTx(tx, task.id);
        }
        const memory = String(options.memory ?? '').trim();
        const item = liveBucket(tx, id)!;
        tx.write('lists', tx.touch(item, { bucketDoneAt: tx.stamp, ...(memory ? { bucketMemory: memory } : {}) }));
      });
    },
    /** Back to some day; the memory stays. */
    reopenBucket(id: string): void {
      run(ctx, (tx) => {
        const item = liveBucket(tx, id);
        if (item && item.bucketDoneAt != null) tx.write('lists', tx.touch(item, { bucketDoneAt: null }));
      });
    },
    arrangeBucket(ids: readonly string[]): void {
      run(ctx, (tx) => {
        const open = [...tx.map('lists').values()].filter((l) => !l.deleted && l.bucket === true && l.bucketDoneAt == null);
        open.sort((a, b) => a.sortOrder - b.sortOrder);
        for (const item of arrangedOrders(open, ids, 100)) {
          const current = tx.get('lists', item.id)!;
          if (current.sortOrder !== item.sortOrder) tx.write('lists', tx.touch(current, { sortOrder: item.sortOrder }));
        }
      });
    },

    /** Starts (or books) an away period; with `move`, dues and deadlines inside it move past it. */
    startAway(from: string, to: string, move: boolean): { period: AwayPeriod; moved: number } | null {
      return run(ctx, (tx) => startAwayTx(tx, from, to, move));
    },
    /** Ends a period: one that has not begun is removed, else it ends yesterday. */
    endAway(id: string): void {
      run(ctx, (tx) => {
        const periods = settingsOf(tx).awayPeriods;
        const period = periods.find((p) => p.id === id);
        if (!period) return;
        const yesterday = addDays(todayStr(tx.stamp), -1);
        const next = period.from > yesterday ? periods.filter((p) => p.id !== id) : periods.map((p) => (p.id === id ? { ...p, to: yesterday } : p));
        updateSettingsTx(tx, { awayPeriods: next });
      });
    },
  };
}
