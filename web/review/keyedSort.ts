// Sorting thousands of records by one number without a comparison function. Whole-number keys
// (instants, counts, ranks) are counted into place a byte at a time; other keys are replaced by
// their rank among the distinct keys, packed with the item's position into one number, and the
// packed numbers sorted by the engine's own numeric sort. Stable, like Array.prototype.sort.
// Several keys at once are ordered by `orderByKeys`, one comparison sort over positions.

/** Above this many items the packed rank and position would need more than a double's 53 bits. */
const PACKED_MAX = 2 ** 26;

/** The items ordered by ascending key, equal keys keeping their order; keys that are NaN come last. */
export function sortByKey<T>(items: readonly T[], key: (item: T, at: number) => number): T[] {
  const n = items.length;
  const keys = new Float64Array(n);
  let ascending = true;
  let whole = true;
  let least = Infinity;
  let most = -Infinity;
  for (let i = 0; i < n; i++) {
    const k = (keys[i] = key(items[i]!, i));
    if (i > 0 && !(keys[i - 1]! <= k)) ascending = false;
    if (!Number.isInteger(k)) whole = false;
    else if (k < least) least = k;
    if (k > most) most = k;
  }
  // Records kept in the order they were made are often in key order already.
  if (ascending) return items.slice();
  // Instants, counts and ranks are whole numbers: counted into place a byte at a time, with no
  // sort at all. The spread must fit a double exactly for the bytes to be read back.
  if (whole && n >= RADIX_MIN && most - least <= Number.MAX_SAFE_INTEGER) return byBytes(items, keys, least, most - least);
  if (n > PACKED_MAX) {
    const order = Array.from(items.keys());
    order.sort((a, b) => compareKeys(keys[a]!, keys[b]!) || a - b);
    return order.map((i) => items[i]!);
  }
  const distinct = keys.slice().sort();
  let count = 0;
  for (let i = 0; i < n; i++) if (count === 0 || distinct[i]! > distinct[count - 1]!) distinct[count++] = distinct[i]!;
  const packed = new Float64Array(n);
  for (let i = 0; i < n; i++) packed[i] = rankOf(distinct, count, keys[i]!) * n + i;
  packed.sort();
  const out = new Array<T>(n);
  for (let i = 0; i < n; i++) out[i] = items[packed[i]! % n]!;
  return out;
}

/**
 * Positions 0 to `count` − 1 ordered by the first key array, then the next on ties, and so on;
 * NaN after every number, equal ones in position order. One comparison sort over the positions:
 * for several keys it does less work than a numeric sort per key.
 */
export function orderByKeys(keys: readonly Float64Array[], count: number): Int32Array {
  const compare = (a: number, b: number): number => {
    for (const k of keys) {
      const x = k[a]!;
      const y = k[b]!;
      if (x < y) return -1;
      if (x > y) return 1;
      // Neither before the other yet not equal: one of them is NaN.
      if (x !== y) {
        const c = compareKeys(x, y);
        if (c !== 0) return c;
      }
    }
    return 0;
  };
  const grouped = keys.length > 0 ? byFewWholeNumbers(keys[0]!, count) : null;
  if (grouped === null) return Int32Array.from(Array.from({ length: count }, (_, i) => i).sort(compare));
  // Grouped by the first key, each group is sorted by the rest; a group already in order (records
  // are often kept in the order they were made) is checked in one pass and left as it is.
  const { order, ends } = grouped;
  let start = 0;
  for (const end of ends) {
    let inOrder = true;
    for (let i = start + 1; i < end && inOrder; i++) inOrder = compare(order[i - 1]!, order[i]!) <= 0;
    if (!inOrder) {
      // A plain array's sort keeps equal positions in order; a typed array's need not.
      const sorted = Array.from(order.subarray(start, end)).sort(compare);
      for (let i = 0; i < sorted.length; i++) order[start + i] = sorted[i]!;
    }
    start = end;
  }
  return order;
}

/**
 * Positions 0 to `count` − 1 stably grouped by `key`, with where each group ends, when every key
 * is a whole number from 0 to `count` (ranks of lists, say); null otherwise.
 */
function byFewWholeNumbers(key: Float64Array, count: number): { order: Int32Array; ends: Int32Array } | null {
  for (let i = 0; i < count; i++) {
    const k = key[i]!;
    if (!(k >= 0 && k <= count && Number.isInteger(k))) return null;
  }
  const next = new Int32Array(count + 2);
  for (let i = 0; i < count; i++) next[key[i]! + 1]! += 1;
  for (let k = 0; k <= count; k++) next[k + 1]! += next[k]!;
  // Filled out of order: an array of a hundred thousand items written so costs many times more
  // per item than one of ten thousand, where a typed array grows with its length.
  const order = new Int32Array(count);
  for (let i = 0; i < count; i++) order[next[key[i]!]!++] = i;
  // Each group's start has moved on to its end.
  return { order, ends: next.subarray(0, count + 1) };
}

/** Below this many items the packed sort is as quick, and the counting tables would dominate. */
const RADIX_MIN = 64;
const WORD = 2 ** 32;

/**
 * A stable sort of whole-number keys by their distance above the least, one byte per pass from
 * the lowest (each pass keeps the order of the one before among equal bytes). Bytes above the
 * spread's highest are the same for every item and are never read; a pass whose byte is the
 * same throughout moves nothing and is skipped.
 */
function byBytes<T>(items: readonly T[], keys: Float64Array, least: number, spread: number): T[] {
  const n = items.length;
  const low = new Uint32Array(n);
  const high = new Uint32Array(n);
  for (let i = 0; i < n; i++) {
    const above = keys[i]! - least;
    const lowWord = above % WORD;
    low[i] = lowWord;
    high[i] = (above - lowWord) / WORD;
  }
  let bytes = 1;
  while (bytes < 7 && spread >= 2 ** (8 * bytes)) bytes++;
  let order = new Uint32Array(n);
  for (let i = 0; i < n; i++) order[i] = i;
  let next = new Uint32Array(n);
  const counts = new Uint32Array(256);
  for (let b = 0; b < bytes; b++) {
    const words = b < 4 ? low : high;
    const shift = (b % 4) * 8;
    counts.fill(0);
    for (let i = 0; i < n; i++) counts[(words[i]! >>> shift) & 255]!++;
    if (counts[(words[0]! >>> shift) & 255] === n) continue;
    let at = 0;
    for (let d = 0; d < 256; d++) {
      const c = counts[d]!;
      counts[d] = at;
      at += c;
    }
    for (let i = 0; i < n; i++) {
      const item = order[i]!;
      next[counts[(words[item]! >>> shift) & 255]!++] = item;
    }
    [order, next] = [next, order];
  }
  const out = new Array<T>(n);
  for (let i = 0; i < n; i++) out[i] = items[order[i]!]!;
  return out;
}

function compareKeys(a: number, b: number): number {
  if (Number.isNaN(a) || Number.isNaN(b)) return Number.isNaN(a) ? (Number.isNaN(b) ? 0 : 1) : -1;
  return a < b ? -1 : a > b ? 1 : 0;
}

/** The place of a key among the first `count` distinct sorted keys; NaN after all of them. */
function rankOf(distinct: Float64Array, count: number, value: number): number {
  if (Number.isNaN(value)) return count;
  let lo = 0;
  let hi = count - 1;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (distinct[mid]! < value) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

/** Each distinct text's place in code-unit order, for sorting by texts through `sortByKey`. */
export function textRanks(texts: Iterable<string>): Map<string, number> {
  const distinct = [...new Set(texts)].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  return new Map(distinct.map((text, i) => [text, i]));
}
