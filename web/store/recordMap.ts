// A persistent map from record id to record. Every change gives a new map
// object (so selectors memoised on a map's identity keep working) while sharing
// all untouched structure with the old one: a write costs a handful of small
// array copies instead of copying tens of thousands of entries.
//
// It is a hash array mapped trie: 5 bits of a 32-bit string hash per level,
// nodes holding only their occupied slots. Iteration follows the trie, not the
// order of insertion; nothing that reads these maps may rely on that order.

import type { ListsInSteps } from '../model';
import { runSteps, type Steps } from './steps';

const BITS = 5;
const MASK = (1 << BITS) - 1;
/** Below this depth the 32 hash bits are used up: full collisions live in a bucket. */
const MAX_SHIFT = 30;
/** Leaves made, or listed, between two yields of `fromInSteps` and `listInSteps`. */
const LEAVES_PER_STEP = 2_000;
/**
 * A bulk write of at least a map's size divided by this is laid over the map as a trie of its own,
 * in one pass down both: one placement per new leaf and one copy per branch it reaches, where a
 * series of single writes would copy every path once per leaf.
 */
const MERGE_SHARE = 8;

class Leaf<V> {
  constructor(
    readonly hash: number,
    readonly key: string,
    readonly value: V,
  ) {}
}

class Branch<V> {
  constructor(
    readonly bitmap: number,
    readonly slots: readonly Slot<V>[],
  ) {}
}

/** Keys whose whole hashes are equal. */
class Bucket<V> {
  constructor(
    readonly hash: number,
    readonly leaves: readonly Leaf<V>[],
  ) {}
}

type Slot<V> = Leaf<V> | Branch<V> | Bucket<V>;

function hashOf(key: string): number {
  let h = 0x811c9dc5;
  for (let i = 0; i < key.length; i++) {
    h ^= key.charCodeAt(i);
    h = Math.imul(h, 0x01000193);
  }
  return h >>> 0;
}

function popcount(x: number): number {
  x -= (x >>> 1) & 0x55555555;
  x = (x & 0x33333333) + ((x >>> 2) & 0x33333333);
  x = (x + (x >>> 4)) & 0x0f0f0f0f;
  return Math.imul(x, 0x01010101) >>> 24;
}

/** The child a branch holds under `bit`, or null. */
function childAt<V>(node: Branch<V>, bit: number): Slot<V> | null {
  return (node.bitmap & bit) !== 0 ? node.slots[popcount(node.bitmap & (bit - 1))]! : null;
}

function replaced<T>(arr: readonly T[], at: number, value: T): T[] {
  const out = arr.slice();
  out[at] = value;
  return out;
}

function inserted<T>(arr: readonly T[], at: number, value: T): T[] {
  const out = arr.slice(0, at);
  out.push(value);
  for (let i = at; i < arr.length; i++) out.push(arr[i] as T);
  return out;
}

function removed<T>(arr: readonly T[], at: number): T[] {
  const out = arr.slice(0, at);
  for (let i = at + 1; i < arr.length; i++) out.push(arr[i] as T);
  return out;
}

/** A node holding two leaves whose hashes first differ at or below `shift`. */
function pair<V>(shift: number, a: Leaf<V>, b: Leaf<V>): Slot<V> {
  if (shift > MAX_SHIFT) return new Bucket(a.hash, [a, b]);
  const ia = (a.hash >>> shift) & MASK;
  const ib = (b.hash >>> shift) & MASK;
  if (ia === ib) return new Branch(1 << ia, [pair(shift + BITS, a, b)]);
  return new Branch((1 << ia) | (1 << ib), ia < ib ? [a, b] : [b, a]);
}

/**
 * The trie of distinct keys, made level by level: each leaf is placed once, where a series of
 * inserts would copy the nodes along its path every time.
 */
function built<V>(leaves: Leaf<V>[], shift: number): Slot<V> {
  if (leaves.length === 1) return leaves[0]!;
  if (shift > MAX_SHIFT) return new Bucket(leaves[0]!.hash, leaves);
  const { bitmap, groups } = grouped(leaves, shift);
  const slots: Slot<V>[] = [];
  for (const group of groups) if (group) slots.push(built(group, shift + BITS));
  return new Branch(bitmap, slots);
}

/** The leaves by their slot at `shift`, in slot order. */
function grouped<V>(leaves: Leaf<V>[], shift: number): { bitmap: number; groups: (Leaf<V>[] | undefined)[] } {
  const groups: (Leaf<V>[] | undefined)[] = [];
  let bitmap = 0;
  for (const leaf of leaves) {
    const i = (leaf.hash >>> shift) & MASK;
    bitmap |= 1 << i;
    (groups[i] ??= []).push(leaf);
  }
  return { bitmap, groups };
}

interface Change {
  /** +1 when a key was added, -1 when one was removed. */
  delta: number;
}

function put<V>(node: Slot<V>, shift: number, leaf: Leaf<V>, change: Change): Slot<V> {
  if (node instanceof Leaf) {
    if (node.key === leaf.key) return node.value === leaf.value ? node : leaf;
    change.delta = 1;
    return pair(shift, node, leaf);
  }
  if (node instanceof Bucket) {
    const at = node.leaves.findIndex((l) => l.key === leaf.key);
    if (at >= 0) return node.leaves[at]!.value === leaf.value ? node : new Bucket(node.hash, replaced(node.leaves, at, leaf));
    change.delta = 1;
    return new Bucket(node.hash, [...node.leaves, leaf]);
  }
  const bit = 1 << ((leaf.hash >>> shift) & MASK);
  const at = popcount(node.bitmap & (bit - 1));
  if ((node.bitmap & bit) === 0) {
    change.delta = 1;
    return new Branch(node.bitmap | bit, inserted(node.slots, at, leaf));
  }
  const child = node.slots[at]!;
  const next = put(child, shift + BITS, leaf, change);
  return next === child ? node : new Branch(node.bitmap, replaced(node.slots, at, next));
}

/** The node without the key; null when it became empty. */
function take<V>(node: Slot<V>, shift: number, hash: number, key: string, change: Change): Slot<V> | null {
  if (node instanceof Leaf) {
    if (node.key !== key) return node;
    change.delta = -1;
    return null;
  }
  if (node instanceof Bucket) {
    const at = node.leaves.findIndex((l) => l.key === key);
    if (at < 0) return node;
    change.delta = -1;
    const rest = removed(node.leaves, at);
    return rest.length === 1 ? rest[0]! : new Bucket(node.hash, rest);
  }
  const bit = 1 << ((hash >>> shift) & MASK);
  if ((node.bitmap & bit) === 0) return node;
  const at = popcount(node.bitmap & (bit - 1));
  const child = node.slots[at]!;
  const next = take(child, shift + BITS, hash, key, change);
  if (next === child) return node;
  if (next === null) {
    if (node.slots.length === 1) return null;
    const slots = removed(node.slots, at);
    // A branch left with one leaf collapses into it, keeping lookups short.
    if (slots.length === 1 && slots[0] instanceof Leaf) return slots[0];
    return new Branch(node.bitmap & ~bit, slots);
  }
  if (node.slots.length === 1 && next instanceof Leaf) return next;
  return new Branch(node.bitmap, replaced(node.slots, at, next));
}

function find<V>(root: Slot<V> | null, key: string): Leaf<V> | undefined {
  return root === null ? undefined : findBelow(root, 0, hashOf(key), key);
}

/** The leaf of the key in a node at `shift`. */
function findBelow<V>(node: Slot<V>, shift: number, hash: number, key: string): Leaf<V> | undefined {
  for (;;) {
    if (node instanceof Leaf) return node.key === key ? node : undefined;
    if (node instanceof Bucket) return node.leaves.find((l) => l.key === key);
    const bit = 1 << ((hash >>> shift) & MASK);
    if ((node.bitmap & bit) === 0) return undefined;
    node = node.slots[popcount(node.bitmap & (bit - 1))]!;
    shift += BITS;
  }
}

/**
 * `over` laid on `under`, both at `shift`: every leaf of `over` is set, the rest of `under` kept.
 * Slots only one side holds are taken as they are, so untouched parts stay shared with `under`
 * and a slot that gets only new keys takes the new subtree without a copy.
 */
function merged<V>(under: Slot<V>, over: Slot<V>, shift: number): Slot<V> {
  if (under instanceof Branch && over instanceof Branch) {
    const bitmap = under.bitmap | over.bitmap;
    const slots: Slot<V>[] = [];
    let same = bitmap === under.bitmap;
    let bits = bitmap;
    while (bits !== 0) {
      const bit = bits & -bits;
      bits ^= bit;
      const a = childAt(under, bit);
      const b = childAt(over, bit);
      const slot = a === null ? b! : b === null ? a : merged(a, b, shift + BITS);
      if (slot !== a) same = false;
      slots.push(slot);
    }
    return same ? under : new Branch(bitmap, slots);
  }
  if (under instanceof Leaf && !(over instanceof Leaf)) {
    // The old leaf goes into the new subtree unless the subtree sets its key.
    return findBelow(over, shift, under.hash, under.key) ? over : put(over, shift, under, { delta: 0 });
  }
  let node = under;
  eachLeaf(over, (leaf) => (node = put(node, shift, leaf, { delta: 0 })));
  return node;
}

function eachLeaf<V>(node: Slot<V>, fn: (leaf: Leaf<V>) => void): void {
  if (node instanceof Leaf) fn(node);
  else if (node instanceof Bucket) for (const l of node.leaves) fn(l);
  else for (const s of node.slots) eachLeaf(s, fn);
}

/** Like `eachLeaf`, stopping once `fn` answers false; false when it stopped. */
function everyLeaf<V>(node: Slot<V>, fn: (leaf: Leaf<V>) => boolean): boolean {
  if (node instanceof Leaf) return fn(node);
  if (node instanceof Bucket) return node.leaves.every(fn);
  return node.slots.every((s) => everyLeaf(s, fn));
}

/** Told of one changed key; answering false (not just a falsy value) stops the walk. */
export type ChangeFn<V> = (key: string, value: V) => unknown;

/**
 * Every difference between two tries: keys set (added or given another value) in `b`, keys
 * gone from `a`. Subtrees the two share are skipped, so two versions a few edits apart cost
 * those edits, not their size. False when a callback stopped it.
 */
function eachChange<V>(a: Slot<V> | null, b: Slot<V> | null, shift: number, set: ChangeFn<V>, del: (key: string) => unknown): boolean {
  if (a === b) return true;
  if (a === null) return everyLeaf(b!, (l) => set(l.key, l.value) !== false);
  if (b === null) return everyLeaf(a, (l) => del(l.key) !== false);
  if (a instanceof Branch && b instanceof Branch) {
    let bits = a.bitmap | b.bitmap;
    while (bits !== 0) {
      const bit = bits & -bits;
      bits ^= bit;
      const ca = childAt(a, bit);
      const cb = childAt(b, bit);
      // Shared children are passed over here, not in a call: a call of this function makes its
      // closures' context whichever way it goes, and most of a branch's children are shared.
      if (ca !== cb && !eachChange(ca, cb, shift + BITS, set, del)) return false;
    }
    return true;
  }
  // One leaf on the left (a slot that grew into a branch as keys came): look it up on the right
  // rather than gathering both sides into a map, which batches of new keys meet thousands of times.
  if (a instanceof Leaf) {
    let kept = false;
    const going = everyLeaf(b, (l) => {
      if (l.key !== a.key) return set(l.key, l.value) !== false;
      kept = true;
      return l.value === a.value || set(l.key, l.value) !== false;
    });
    return going && (kept || del(a.key) !== false);
  }
  // A leaf or a bucket on one side: that side holds few keys here, so compare by key.
  const before = new Map<string, V>();
  eachLeaf(a, (l) => before.set(l.key, l.value));
  const going = everyLeaf(b, (l) => {
    const had = before.has(l.key);
    const same = had && before.get(l.key) === l.value;
    before.delete(l.key);
    return same || set(l.key, l.value) !== false;
  });
  if (!going) return false;
  for (const key of before.keys()) if (del(key) === false) return false;
  return true;
}

export class RecordMap<V> implements ReadonlyMap<string, V>, ListsInSteps {
  // Filled on first iteration: views walk the same version many times, and
  // array iterators are far quicker than walking the trie each time.
  private keyList: string[] | null = null;
  private valueList: V[] | null = null;

  private constructor(
    private readonly root: Slot<V> | null,
    readonly size: number,
  ) {}

  static empty<V>(): RecordMap<V> {
    return new RecordMap<V>(null, 0);
  }

  /** The map itself when it already is one, else a persistent copy of it. */
  static from<V>(source: ReadonlyMap<string, V> | Iterable<readonly [string, V]>): RecordMap<V> {
    if (source instanceof RecordMap) return source as RecordMap<V>;
    // A later entry for a key replaces an earlier one, as a series of sets would.
    return runSteps(RecordMap.fromInSteps(source instanceof Map ? (source as ReadonlyMap<string, V>) : new Map(source)));
  }

  /** `from` in steps, one per branch below the root, so that a large map is built in short turns. */
  static *fromInSteps<V>(entries: ReadonlyMap<string, V>): Steps<RecordMap<V>> {
    const leaves: Leaf<V>[] = [];
    for (const [key, value] of entries) {
      leaves.push(new Leaf(hashOf(key), key, value));
      if (leaves.length % LEAVES_PER_STEP === 0) yield;
    }
    if (leaves.length <= 1) return new RecordMap(leaves[0] ?? null, leaves.length);
    const groups = grouped(leaves, 0);
    const slots: Slot<V>[] = [];
    for (const group of groups.groups) {
      if (!group) continue;
      yield;
      slots.push(built(group, BITS));
    }
    return new RecordMap(new Branch(groups.bitmap, slots), leaves.length);
  }

  get(key: string): V | undefined {
    return find(this.root, key)?.value;
  }

  has(key: string): boolean {
    return find(this.root, key) !== undefined;
  }

  /** A new map with the key set; this one when nothing changes. */
  with(key: string, value: V): RecordMap<V> {
    return this.withAll([[key, value]]);
  }

  /** A new map with every entry set, a later one for a key winning; this one when nothing changes. */
  withAll(entries: ReadonlyMap<string, V> | readonly (readonly [string, V])[]): RecordMap<V> {
    const count = entries instanceof Map ? entries.size : (entries as readonly unknown[]).length;
    if (count === 0) return this;
    if (count === 1 || count * MERGE_SHARE < this.size) {
      let root = this.root;
      let size = this.size;
      for (const [key, value] of entries) {
        const leaf = new Leaf(hashOf(key), key, value);
        const change: Change = { delta: root === null ? 1 : 0 };
        root = root === null ? leaf : put(root, 0, leaf, change);
        size += change.delta;
      }
      return root === this.root ? this : new RecordMap(root, size);
    }
    if (this.root === null) return RecordMap.from(entries);
    // The entries that change something, a later one for a key winning; a key already holding
    // its value is left out, so the leaf (and every branch above it) stays the one it was.
    const changes = new Map<string, V>();
    let added = 0;
    for (const [key, value] of entries) changes.set(key, value);
    for (const [key, value] of changes) {
      const leaf = find(this.root, key);
      if (leaf === undefined) added += 1;
      else if (leaf.value === value) changes.delete(key);
    }
    if (changes.size === 0) return this;
    const over = RecordMap.from(changes).root!;
    return new RecordMap(merged(this.root, over, 0), this.size + added);
  }

  /** A new map without the key; this one when it was absent. */
  without(key: string): RecordMap<V> {
    if (this.root === null) return this;
    const change: Change = { delta: 0 };
    const root = take(this.root, 0, hashOf(key), key, change);
    return root === this.root ? this : new RecordMap(root, this.size + change.delta);
  }

  /**
   * Reports how this map differs from an earlier version of it: `set` for every key added or
   * given another value (compared by identity), `del` for every key removed. A callback that
   * answers false stops the walk there (a caller with a limit need not walk the rest); the
   * answer is then false.
   */
  changesSince(earlier: RecordMap<V>, set: ChangeFn<V>, del: (key: string) => unknown): boolean {
    return eachChange(earlier.root, this.root, 0, set, del);
  }

  private fill(): void {
    const keys: string[] = [];
    const values: V[] = [];
    if (this.root !== null) {
      eachLeaf(this.root, (l) => {
        keys.push(l.key);
        values.push(l.value);
      });
    }
    this.keyList = keys;
    this.valueList = values;
  }

  /**
   * Lists the entries for the ways of reading them a slice of leaves per step, where the first
   * `values` or `forEach` of a large map that no one has read yet lists them all in one go.
   */
  *listInSteps(): Steps<void> {
    if (this.keyList !== null) return;
    const keys: string[] = [];
    const values: V[] = [];
    for (const [key, value] of this.walk()) {
      keys.push(key);
      values.push(value);
      if (keys.length % LEAVES_PER_STEP === 0) yield;
    }
    // A reader meanwhile may have listed them already, in the same order.
    if (this.keyList !== null) return;
    this.keyList = keys;
    this.valueList = values;
  }

  private lists(): { keys: string[]; values: V[] } {
    if (this.keyList === null || this.valueList === null) this.fill();
    return { keys: this.keyList!, values: this.valueList! };
  }

  forEach(fn: (value: V, key: string, map: ReadonlyMap<string, V>) => void): void {
    const { keys, values } = this.lists();
    for (let i = 0; i < keys.length; i++) fn(values[i]!, keys[i]!, this);
  }

  entries(): MapIterator<[string, V]> {
    const { keys, values } = this.lists();
    return keys.map((k, i): [string, V] => [k, values[i]!]).values();
  }

  keys(): MapIterator<string> {
    return this.lists().keys.values();
  }

  values(): MapIterator<V> {
    return this.lists().values.values();
  }

  /**
   * The entries as the trie holds them, each found as it is asked for. `entries` lists the whole
   * map first (a walk of every leaf in one go); a caller that takes a slice per turn of a map no one
   * has listed yet pays each turn for its slice only.
   */
  *walk(): Generator<[string, V]> {
    if (this.root === null) return;
    const stack: Slot<V>[] = [this.root];
    for (let node = stack.pop(); node !== undefined; node = stack.pop()) {
      if (node instanceof Leaf) yield [node.key, node.value];
      else if (node instanceof Bucket) for (const leaf of node.leaves) yield [leaf.key, leaf.value];
      else for (let i = node.slots.length - 1; i >= 0; i--) stack.push(node.slots[i]!);
    }
  }

  [Symbol.iterator](): MapIterator<[string, V]> {
    return this.entries();
  }

  get [Symbol.toStringTag](): string {
    return 'RecordMap';
  }
}
