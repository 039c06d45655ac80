// Derived values that keep their identity while their content is unchanged, so a memoised
// component given them skips its render when a store change did not touch what it shows.
import { useRef } from 'react';

function sameRecord<T>(a: Readonly<Record<string, T>>, b: Readonly<Record<string, T>>): boolean {
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  return keys.every((key) => Object.hasOwn(b, key) && Object.is(a[key], b[key]));
}

/** Whether two lists hold the same items in the same order. */
export function sameItems<T>(a: readonly T[], b: readonly T[]): boolean {
  return a.length === b.length && a.every((item, i) => Object.is(item, b[i]));
}

function useSame<T>(value: T, same: (a: T, b: T) => boolean): T {
  const kept = useRef(value);
  if (kept.current !== value && !same(kept.current, value)) kept.current = value;
  return kept.current;
}

/** `record`, or the one given before when it has the same keys and values. */
export function useSameRecord<T>(record: Readonly<Record<string, T>>): Readonly<Record<string, T>> {
  return useSame(record, sameRecord);
}

/** `items`, or the array given before when it holds the same items in the same order. */
export function useSameItems<T>(items: readonly T[]): readonly T[] {
  return useSame(items, sameItems);
}
