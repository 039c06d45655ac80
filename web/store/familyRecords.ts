// What the record families with a hand-made order share: counting live records, laying a patch
// over one, and placing one by hand among its peers.
import type { Entity, EntityOfKind } from '../model';
import type { Tx } from './tx';

export function liveCount(map: ReadonlyMap<string, Entity>): number {
  let n = 0;
  for (const r of map.values()) if (!r.deleted) n += 1;
  return n;
}

export function wholeAtLeast(value: unknown, min: number, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.max(min, Math.round(value)) : fallback;
}

/** A patch laid over a record: undefined values remove keys, the id stays. */
export function patched<T extends Entity>(tx: Tx, record: T, patch: Partial<T>): T {
  const next = { ...record } as Record<string, unknown>;
  for (const [k, v] of Object.entries(patch)) {
    if (k === 'id' || k === 'createdAt') continue;
    if (v === undefined) delete next[k];
    else next[k] = v;
  }
  return tx.touch(next as T, {});
}

/** Midpoint placement before a neighbour (or at the end), as for tasks. */
export function midpointOrder(sorted: readonly { sortOrder: number }[], at: number): number | null {
  const prev = sorted[at - 1];
  const next = sorted[at];
  if (prev && next) {
    const mid = (prev.sortOrder + next.sortOrder) / 2;
    return mid > prev.sortOrder && mid < next.sortOrder ? mid : null;
  }
  if (next) return next.sortOrder - 1;
  if (prev) return prev.sortOrder + 1;
  return 1;
}

export function reorderByMidpoint<K extends 'habits' | 'countdowns'>(tx: Tx, kind: K, peers: EntityOfKind[K][], item: EntityOfKind[K], beforeId: string | null): void {
  const others = peers.filter((p) => p.id !== item.id);
  const at = beforeId === null ? others.length : others.findIndex((p) => p.id === beforeId);
  if (at < 0) return;
  const order = midpointOrder(others, at);
  if (order !== null) {
    tx.write(kind, tx.touch(item, { sortOrder: order } as Partial<EntityOfKind[K]>));
    return;
  }
  const ordered = [...others.slice(0, at), item, ...others.slice(at)];
  ordered.forEach((p, i) => {
    if (p.sortOrder !== (i + 1) * 100) tx.write(kind, tx.touch(p, { sortOrder: (i + 1) * 100 } as Partial<EntityOfKind[K]>));
  });
}

export function bySortOrder(a: { sortOrder: number; createdAt: number; id: string }, b: { sortOrder: number; createdAt: number; id: string }): number {
  return a.sortOrder - b.sortOrder || a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}
