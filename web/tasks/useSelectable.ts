import { useEffect } from 'react';
import { uiStore } from '../shell';

/** Hands the drawn rows' ids, in order, to the selection; empties them when the page goes. */
export function useSelectable(ids: readonly string[]): void {
  useEffect(() => {
    uiStore.getState().setSelectable(ids);
  }, [ids]);
  useEffect(() => () => uiStore.getState().setSelectable([]), []);
}

/** The ids of the rows drawn in each group, in order (a collapsed group draws none). */
export function drawnIds(
  groups: readonly { readonly key: string; readonly tasks: { slice(start: number, end: number): readonly { readonly id: string }[] } }[],
  counts: Readonly<Record<string, number>>,
): string[] {
  return groups.flatMap((g) => g.tasks.slice(0, counts[g.key] ?? 0).map((task) => task.id));
}
