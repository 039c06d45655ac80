// What a drop in the sidebar does. Drop targets are ids with a kind prefix ("folder:", "list:",
// "tagrow:", "filterrow:"), the same marks the page's drag engine reads from `data-drop-target`.
import { groupListsByFolder, type List, type ListFolder } from '../model';
import { reorderOnDrop } from '../ui';

/** The sidebar's lists as shown: each folder's lists, then the loose ones. */
export interface ShownLists {
  readonly folders: readonly { readonly id: string; readonly listIds: readonly string[] }[];
  readonly loose: readonly string[];
  /** The folder of each list in one that is not shown among the rows above (an archived one). */
  readonly hidden?: ReadonlyMap<string, string>;
}

export interface ListDropPlan {
  /** The folder change, when there is one: the folder it leaves and the one it goes to (null = none). */
  readonly move: { readonly from: string | null; readonly to: string | null } | null;
  /** The destination's new order, when it was dropped on another list. */
  readonly arrange: { readonly folderId: string | null; readonly ids: readonly string[] } | null;
}

/** The sidebar's rows of lists (no bucket items) as drops see them; an archived list keeps its folder. */
export function shownListsOf(lists: readonly List[], folders: readonly ListFolder[]): ShownLists {
  const rows = lists.filter((l) => !l.bucket);
  const groups = groupListsByFolder(
    rows.filter((l) => !l.archived),
    folders,
  );
  const archived = groupListsByFolder(
    rows.filter((l) => l.archived),
    folders,
  );
  return {
    folders: groups.folders.map((g) => ({ id: g.folder.id, listIds: g.lists.map((l) => l.id) })),
    loose: groups.loose.map((l) => l.id),
    hidden: new Map(archived.folders.flatMap((g) => g.lists.map((l) => [l.id, g.folder.id] as const))),
  };
}

function folderHolding(shown: ShownLists, listId: string): string | null {
  return shown.folders.find((f) => f.listIds.includes(listId))?.id ?? shown.hidden?.get(listId) ?? null;
}

/** What dropping a dragged list on a target does; null when the target takes no lists. */
export function planListDrop(shown: ShownLists, listId: string, target: string | null): ListDropPlan | null {
  if (!target) return null;
  const from = folderHolding(shown, listId);
  const moveTo = (to: string | null) => (to === from ? null : { from, to });
  if (target.startsWith('folder:')) {
    const id = target.slice('folder:'.length);
    const to = id === 'none' ? null : id;
    if (to !== null && !shown.folders.some((f) => f.id === to)) return null;
    const move = moveTo(to);
    return move ? { move, arrange: null } : null;
  }
  if (!target.startsWith('list:')) return null;
  const other = target.slice('list:'.length);
  if (other === 'inbox' || other === listId) return null;
  const whole = [...shown.folders.flatMap((f) => f.listIds), ...shown.loose];
  if (!whole.includes(other)) return null;
  const to = folderHolding(shown, other);
  const destination = to === null ? shown.loose : shown.folders.find((f) => f.id === to)!.listIds;
  const withDragged = destination.includes(listId) ? destination : [...destination, listId];
  // On screen the dragged list may stand above the target although it is not in the same group yet.
  const shownAt = whole.indexOf(listId);
  const ids = reorderOnDrop(withDragged, listId, other, shownAt >= 0 && shownAt < whole.indexOf(other));
  if (!ids) return null;
  return { move: moveTo(to), arrange: { folderId: to, ids } };
}

/** The new order of tags or filters after a row is dropped on another row of its kind; null otherwise. */
export function planRowDrop(kind: 'tag' | 'filter', ids: readonly string[], dragged: string, target: string | null): string[] | null {
  const prefix = `${kind}row:`;
  if (!target?.startsWith(prefix)) return null;
  return reorderOnDrop(ids, dragged, target.slice(prefix.length));
}
