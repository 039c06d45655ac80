import { useCallback, useEffect, useMemo, useState } from 'react';
import { formatNumber } from '../i18n';
import { afterNextFrame } from '../ui';
import { drawnCounts, FIRST_FRAME_ROWS, PAGE_FIRST, showMoreText, SHOW_MORE_STEP, type Budget } from './layout';

export interface ShowMoreGroup {
  readonly key: string;
  readonly tasks: { readonly length: number };
}

/**
 * Rows to draw per group, growing by 200 with each show-more; the extras reset with the key. After
 * a mount or a new key they come a screenful a frame until the budget is drawn.
 */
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
  // A page (or a new reset key) first draws a screenful, so that it shows in one short frame; the
  // rest of its rows follow a screenful a frame, so that no one turn draws them all.
  const full = Math.max(options.first ?? PAGE_FIRST, options.each ?? 0);
  const [grown, setGrown] = useState<{ key: string; rows: number }>({ key: resetKey, rows: FIRST_FRAME_ROWS });
  const cap = grown.key === resetKey ? grown.rows : FIRST_FRAME_ROWS;
  // Rows the groups could fill at most: growing stops early when they hold fewer.
  const most = options.each !== undefined ? groups.reduce((n, g) => Math.max(n, g.tasks.length), 0) : groups.reduce((n, g) => n + g.tasks.length, 0);
  const growing = cap < full && cap < most;
  useEffect(() => (growing ? afterNextFrame(() => setGrown({ key: resetKey, rows: cap + FIRST_FRAME_ROWS })) : undefined), [growing, cap, resetKey]);
  const { collapsed } = options;
  const first = growing ? Math.min(options.first ?? PAGE_FIRST, cap) : options.first;
  const each = growing && options.each !== undefined ? Math.min(options.each, cap) : options.each;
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
