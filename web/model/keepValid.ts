/**
 * Cleans an array of records that came from outside. A value that is not an
 * array gives []; an array whose every item passes `strict` is returned as is
 * (same identity, so memoised readers see no change); otherwise objects that
 * pass `loose` are kept, each through `repair` (which may still drop one by
 * returning null), and the rest are dropped.
 */
export function keepValid<T>(
  value: unknown,
  strict: (item: unknown) => boolean,
  repair: (item: Record<string, unknown>) => T | null,
  loose: (item: Record<string, unknown>) => boolean = (item) => typeof item.id === 'string',
): T[] {
  if (!Array.isArray(value)) return [];
  if (value.every(strict)) return value as T[];
  const out: T[] = [];
  for (const item of value) {
    if (!isRecord(item) || !loose(item)) continue;
    const fixed = repair(item);
    if (fixed !== null) out.push(fixed);
  }
  return out;
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}
