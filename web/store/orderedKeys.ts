// A persistent set of keys that iterates in the order the keys were added, used
// for the dirty marks: sync walks them in marking order, and after signing in
// every record may be marked at once. Marking or clearing a key gives a new
// object without copying the whole set, so confirming one upload batch costs the
// batch, not the number of records still waiting.
//
// Keys live in an append-only log cut into chunks; a map from key to its log
// position says which log entries are current. Removing a key only drops it from
// the map; the log is compacted once more than half of it is stale.

import { RecordMap } from './recordMap';
import { runSteps, type Steps } from './steps';

const CHUNK = 64;
/** Keys taken between two yields of `fromInSteps`. */
const KEYS_PER_STEP = 2_000;

interface Entry {
  readonly key: string;
  readonly seq: number;
}

export class OrderedKeys implements ReadonlyMap<string, true> {
  private constructor(
    private readonly seqOf: RecordMap<number>,
    private readonly chunks: readonly (readonly Entry[])[],
    private readonly nextSeq: number,
    private readonly logLength: number,
  ) {}

  static empty(): OrderedKeys {
    return new OrderedKeys(RecordMap.empty(), [], 0, 0);
  }

  /** The set itself when it already is one, else the keys in the order given. */
  static from(keys: ReadonlyMap<string, unknown> | Iterable<string>): OrderedKeys {
    if (keys instanceof OrderedKeys) return keys;
    return runSteps(OrderedKeys.fromInSteps(isMapLike(keys) ? keys.keys() : keys));
  }

  /** `from` in steps, so that a great many keys are taken in short turns. */
  static *fromInSteps(keys: Iterable<string>): Steps<OrderedKeys> {
    const entries: Entry[] = [];
    const seqs = new Map<string, number>();
    for (const key of keys) {
      if (seqs.has(key)) continue;
      seqs.set(key, entries.length);
      entries.push({ key, seq: entries.length });
      if (entries.length % KEYS_PER_STEP === 0) yield;
    }
    const chunks: Entry[][] = [];
    for (let i = 0; i < entries.length; i += CHUNK) chunks.push(entries.slice(i, i + CHUNK));
    return new OrderedKeys(yield* RecordMap.fromInSteps(seqs), chunks, entries.length, entries.length);
  }

  get size(): number {
    return this.seqOf.size;
  }

  has(key: string): boolean {
    return this.seqOf.has(key);
  }

  get(key: string): true | undefined {
    return this.seqOf.has(key) ? true : undefined;
  }

  /** A new set with the key added at the end; this one when it is already there. */
  with(key: string): OrderedKeys {
    return this.withAll([key]);
  }

  /**
   * A new set with the keys not yet in it added at the end, in the order given; this one when all
   * are there. Many keys at once copy the list of chunks once, not once per key.
   */
  withAll(keys: Iterable<string>): OrderedKeys {
    const fresh = new Map<string, number>();
    const entries: Entry[] = [];
    for (const key of keys) {
      if (fresh.has(key) || this.seqOf.has(key)) continue;
      const seq = this.nextSeq + entries.length;
      fresh.set(key, seq);
      entries.push({ key, seq });
    }
    if (entries.length === 0) return this;
    const chunks = this.chunks.slice();
    const last = chunks[chunks.length - 1];
    let at = 0;
    if (last && last.length < CHUNK) {
      at = CHUNK - last.length;
      chunks[chunks.length - 1] = [...last, ...entries.slice(0, at)];
    }
    for (; at < entries.length; at += CHUNK) chunks.push(entries.slice(at, at + CHUNK));
    return new OrderedKeys(this.seqOf.withAll(fresh), chunks, this.nextSeq + fresh.size, this.logLength + fresh.size);
  }

  /** A new set without the key; this one when it was absent. */
  without(key: string): OrderedKeys {
    if (!this.seqOf.has(key)) return this;
    const next = new OrderedKeys(this.seqOf.without(key), this.chunks, this.nextSeq, this.logLength);
    return next.logLength > CHUNK && next.logLength > 2 * next.size ? OrderedKeys.from(next.keys()) : next;
  }

  /**
   * How this set differs from an earlier version of it, as the keys to drop and the keys to
   * append at the end (a key marked again after being cleared moves to the end); null when the
   * change cannot be said that way, and the whole list must be taken instead.
   */
  changesSince(earlier: OrderedKeys): { removed: string[]; appended: string[] } | null {
    const removed: string[] = [];
    const moved: Entry[] = [];
    this.seqOf.changesSince(
      earlier.seqOf,
      (key, seq) => {
        moved.push({ key, seq });
        // A key that is still there under a new position is dropped before it is appended.
        if (earlier.seqOf.has(key)) removed.push(key);
      },
      (key) => removed.push(key),
    );
    moved.sort((a, b) => a.seq - b.seq);
    // Appending is right only when the new positions are exactly the last ones of this set.
    const tail = this.lastKeys(moved.length);
    if (tail.length !== moved.length) return null;
    for (let i = 0; i < moved.length; i++) if (tail[i] !== moved[i]!.key) return null;
    return { removed, appended: tail };
  }

  /** The last `count` keys, in order. */
  private lastKeys(count: number): string[] {
    const out: string[] = [];
    for (let c = this.chunks.length - 1; c >= 0 && out.length < count; c--) {
      const chunk = this.chunks[c]!;
      for (let i = chunk.length - 1; i >= 0 && out.length < count; i--) {
        const entry = chunk[i]!;
        if (this.seqOf.get(entry.key) === entry.seq) out.push(entry.key);
      }
    }
    return out.reverse();
  }

  *keys(): Generator<string, undefined, unknown> {
    for (const chunk of this.chunks) {
      for (const entry of chunk) if (this.seqOf.get(entry.key) === entry.seq) yield entry.key;
    }
    return undefined;
  }

  *values(): Generator<true, undefined, unknown> {
    for (const _key of this.keys()) yield true;
    return undefined;
  }

  *entries(): Generator<[string, true], undefined, unknown> {
    for (const key of this.keys()) yield [key, true];
    return undefined;
  }

  [Symbol.iterator](): Generator<[string, true], undefined, unknown> {
    return this.entries();
  }

  forEach(fn: (value: true, key: string, map: ReadonlyMap<string, true>) => void): void {
    for (const key of this.keys()) fn(true, key, this);
  }

  get [Symbol.toStringTag](): string {
    return 'OrderedKeys';
  }
}

function isMapLike(value: ReadonlyMap<string, unknown> | Iterable<string>): value is ReadonlyMap<string, unknown> {
  const v = value as Partial<ReadonlyMap<string, unknown>>;
  return typeof v.has === 'function' && typeof v.get === 'function' && typeof v.keys === 'function';
}
