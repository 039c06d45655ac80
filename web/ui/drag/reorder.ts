/**
 * The order after dropping `moved` on `target`: after it when it came from above, before it when it
 * came from below; null when nothing changes (dropped on itself, or either is not in `ids`).
 * `fromAbove` defaults to their places in `ids`; a caller whose items are shown in another order
 * (a list dropped into another folder) passes where they stand on screen.
 */
export function reorderOnDrop(ids: readonly string[], moved: string, target: string, fromAbove = ids.indexOf(moved) < ids.indexOf(target)): string[] | null {
  if (moved === target || !ids.includes(moved) || !ids.includes(target)) return null;
  const rest = ids.filter((id) => id !== moved);
  const at = rest.indexOf(target) + (fromAbove ? 1 : 0);
  return [...rest.slice(0, at), moved, ...rest.slice(at)];
}
