// Which tasks are open or ticked in the main window, and the order a range selection runs in.
import type { SelectionActions, SelectionData, UiGet, UiSet } from './uiTypes';

/** Nothing open and nothing ticked; what the window shows next starts from here. */
export const NO_SELECTION = { selectedTaskId: null, selectedIds: [], selectAnchor: null, rangeBase: [] } as const;

export function initialSelection(): SelectionData {
  return { ...NO_SELECTION, selectable: [] };
}

function sameIds(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((id, i) => id === b[i]);
}

export function selectionActions(set: UiSet, get: UiGet): SelectionActions {
  return {
    selectTask(taskId) {
      set({ selectedTaskId: taskId, selectAnchor: taskId, rangeBase: [] });
    },
    toggleSelected(taskId) {
      const { selectedIds, selectedTaskId } = get();
      // With nothing ticked yet, the task open in the detail is the first of the selection.
      const base = selectedIds.length === 0 && selectedTaskId !== null && selectedTaskId !== taskId ? [selectedTaskId] : selectedIds;
      const next = base.includes(taskId) ? base.filter((id) => id !== taskId) : [...base, taskId];
      set({ selectedIds: next, selectAnchor: taskId, rangeBase: next, selectedTaskId: null });
    },
    selectRange(taskId, order) {
      const { selectAnchor, selectedIds, selectedTaskId, rangeBase } = get();
      const candidates = [selectAnchor, selectedIds.at(-1) ?? null, selectedTaskId];
      const anchor = candidates.find((id): id is string => id !== null && order.includes(id)) ?? taskId;
      const to = order.indexOf(taskId);
      let range: readonly string[] = [taskId];
      if (to >= 0) {
        const from = order.indexOf(anchor);
        range = order.slice(Math.min(from, to), Math.max(from, to) + 1);
      }
      set({ selectedIds: [...new Set([...rangeBase, ...range])], selectAnchor: anchor, selectedTaskId: null });
    },
    setSelected(ids) {
      set({ selectedIds: ids });
    },
    setSelectable(ids) {
      if (!sameIds(ids, get().selectable)) set({ selectable: ids });
    },
    selectAll() {
      const { selectable } = get();
      if (selectable.length === 0) return;
      set({ selectedIds: selectable, selectAnchor: null, rangeBase: selectable, selectedTaskId: null });
    },
    clearSelected() {
      if (get().selectedIds.length === 0) return;
      set({ selectedIds: [], selectAnchor: null, rangeBase: [] });
    },
  };
}
