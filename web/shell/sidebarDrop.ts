// What a drop in the sidebar does. Drop targets are ids with a kind prefix ("folder:", "list:",
// "tagrow:", "filterrow:"), the same marks the page's drag engine reads from `data-drop-target`.

/** The sidebar's lists as shown: each folder's lists, then the loose ones. */
export interface ShownLists {
  readonly folders: readonly { readonly id: string; readonly listIds: readonly string[] }[];
  readonly loose: readonly string[];
}

/**
 * The order after moving `dragged` next to `target`: after it when it came from above, before it
 * when it came from below. `from` is the dragged item's place in the whole shown order, `to` the
 * target's; both default to their places in `ids`.
 */
export function reorderAround(ids: readonly string[], dragged: string, target: string, from = ids.indexOf(dragged), to = ids.indexOf(target)): string[] {
  const rest = ids.filter((id) => id !== dragged);
  const at = rest.indexOf(target);
  if (at < 0 || dragged === target) return [...ids];
  rest.splice(from >= 0 && from < to ? at + 1 : at, 0, dragged);
  return rest;
}

export interface ListDropPlan {
  /** The folder change, when there is one: the folder it leaves and the one it goes to (null = none). */
  readonly move: { readonly from: string | null; readonly to: string | null } | null;
  /** The destination's new order, when it was dropped on another list. */
  readonly arrange: { readonly folderId: string | null; readonly ids: readonly string[] } | null;
}

function folderHolding(shown: ShownLists, listId: string): string | null {
  return shown.folders.find((f) => f.listIds.includes(listId))?.id ?? null;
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
  const ids = reorderAround(withDragged, listId, other, whole.indexOf(listId), whole.indexOf(other));
  return { move: moveTo(to), arrange: { folderId: to, ids } };
}

/** The new order of tags or filters after a row is dropped on another row of its kind; null otherwise. */
export function planRowDrop(kind: 'tag' | 'filter', ids: readonly string[], dragged: string, target: string | null): string[] | null {
  const prefix = `${kind}row:`;
  if (!target?.startsWith(prefix)) return null;
  const other = target.slice(prefix.length);
  if (other === dragged || !ids.includes(other) || !ids.includes(dragged)) return null;
  return reorderAround(ids, dragged, other);
}
