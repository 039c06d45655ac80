import { useCallback, useEffect, useMemo, useState } from 'react';
import { formatNumber } from '../i18n';
import { drawnCounts, showMoreText, SHOW_MORE_STEP, type Budget } from './layout';

export interface ShowMoreGroup {
  readonly key: string;
  readonly tasks: readonly unknown[];
}

/** Rows to draw per group, growing by 200 with each show-more; the extras reset with the key. */
export function useShowMore(
  groups: readonly ShowMoreGroup[],
  resetKey: string,
  options: Budget & { readonly collapsed?: readonly string[] } = {},
): { drawn: (key: string) => number; showMore: (key: string) => void; counts: Readonly<Record<string, number>> } {
  const [extra, setExtra] = useState<{ key: string; by: Readonly<Record<string, number>> }>({ key: resetKey, by: {} });
  const by = extra.key === resetKey ? extra.by : {};
  useEffect(() => {
    if (extra.key !== resetKey) setExtra({ key: resetKey, by: {} });
  }, [extra.key, resetKey]);
  const { first, each, collapsed } = options;
  const counts = useMemo(
    () =>
      drawnCounts(
        groups.map((g) => ({ key: g.key, size: collapsed?.includes(g.key) ? 0 : g.tasks.length })),
        by,
        { ...(first !== undefined ? { first } : {}), ...(each !== undefined ? { each } : {}) },
      ),
    [groups, by, first, each, collapsed],
  );
  const showMore = useCallback(
    (key: string) => setExtra((e) => ({ key: resetKey, by: { ...(e.key === resetKey ? e.by : {}), [key]: ((e.key === resetKey ? e.by[key] : 0) ?? 0) + SHOW_MORE_STEP } })),
    [resetKey],
  );
  return { drawn: (key) => counts[key] ?? 0, showMore, counts };
}

export function ShowMoreButton({ hidden, onClick }: { readonly hidden: number; readonly onClick: () => void }) {
  if (hidden <= 0) return null;
  return (
    <button type="button" className="show-more" onClick={onClick}>
      {showMoreText(hidden, formatNumber)}
    </button>
  );
}
