export const LIST_COLORS = ['#3b82f6', '#8b5cf6', '#ec4899', '#ef4444', '#f97316', '#f59e0b', '#22c55e', '#14b8a6', '#06b6d4', '#64748b'] as const;

/** Where each kind starts in the palette, so neighbouring kinds differ in colour. */
export const PALETTE_OFFSET = {
  lists: 0,
  savedFilters: 0,
  countdowns: 2,
  tags: 3,
  habits: 6,
} as const;

/** The colour of a new record given how many live records of its kind exist. */
export function paletteColor(liveCount: number, offset = 0): string {
  const n = Number.isFinite(liveCount) ? Math.max(0, Math.floor(liveCount)) : 0;
  return LIST_COLORS[(n + offset) % LIST_COLORS.length]!;
}

export const PRIORITY_COLOR: Readonly<Record<0 | 1 | 2 | 3, string>> = {
  0: '',
  1: '#3b82f6',
  2: '#f59e0b',
  3: '#ef4444',
};

/** String-table keys of the priority names. */
export const PRIORITY_LABEL: Readonly<Record<0 | 1 | 2 | 3, string>> = {
  0: 'common.none',
  1: 'common.low',
  2: 'common.medium',
  3: 'common.high',
};
