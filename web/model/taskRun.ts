// A sorted run of tasks held in pieces of a few hundred. An edit copies the list of pieces and the
// pieces it changes, never the whole: at tens of thousands of tasks a whole copy per edit is most
// of an edit's cost, and each such array is a large allocation that brings the next full
// collection nearer. Readers read a run by range; one that wants a plain array asks for it, and it
// is made once per run.
import type { Task } from './records';

export type TaskOrder = (a: Task, b: Task) => number;

/** What a reader of tasks in order needs: a plain array is one, and so is a run. */
export interface TaskSeq extends Iterable<Task> {
  readonly length: number;
  at(index: number): Task | undefined;
  slice(start?: number, end?: number): Task[];
}

/** Pieces are cut this long, split past twice it and dropped when empty. */
const PIECE = 256;

/** The place of `task` in an array sorted by `compare` (the first slot not before it). */
function slotIn(sorted: readonly Task[], task: Task, compare: TaskOrder, from = 0): number {
  let lo = from;
  let hi = sorted.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    if (compare(sorted[mid]!, task) < 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

export class TaskRun implements TaskSeq {
  readonly length: number;
  private array: readonly Task[] | null;

  private constructor(
    private readonly pieces: readonly (readonly Task[])[],
    /** The number of tasks before each piece. */
    private readonly starts: readonly number[],
    array: readonly Task[] | null,
  ) {
    const lastPiece = pieces.length - 1;
    this.length = lastPiece < 0 ? 0 : starts[lastPiece]! + pieces[lastPiece]!.length;
    this.array = array;
  }

  /** A run of an array already in order; the array itself is the run's plain array. */
  static of(sorted: readonly Task[]): TaskRun {
    const pieces: Task[][] = [];
    for (let at = 0; at < sorted.length; at += PIECE) pieces.push(sorted.slice(at, at + PIECE));
    return new TaskRun(pieces, startsOf(pieces), sorted);
  }

  /** The piece holding the task at `index`. */
  private pieceAt(index: number): number {
    let lo = 0;
    let hi = this.pieces.length - 1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >>> 1;
      if (this.starts[mid]! <= index) lo = mid;
      else hi = mid - 1;
    }
    return lo;
  }

  at(index: number): Task | undefined {
    const i = index < 0 ? index + this.length : index;
    if (i < 0 || i >= this.length) return undefined;
    if (this.array) return this.array[i];
    const p = this.pieceAt(i);
    return this.pieces[p]![i - this.starts[p]!];
  }

  slice(start = 0, end = this.length): Task[] {
    const from = Math.max(0, start < 0 ? start + this.length : Math.min(start, this.length));
    const to = Math.max(0, end < 0 ? end + this.length : Math.min(end, this.length));
    if (from >= to) return [];
    if (this.array) return this.array.slice(from, to);
    const out: Task[] = [];
    for (let p = this.pieceAt(from); p < this.pieces.length && this.starts[p]! < to; p++) {
      const at = this.starts[p]!;
      out.push(...this.pieces[p]!.slice(Math.max(0, from - at), to - at));
    }
    return out;
  }

  *[Symbol.iterator](): Iterator<Task> {
    for (const piece of this.pieces) yield* piece;
  }

  /** `forEachTaskIn` over the run's pieces, without copying them out. */
  forEachIn(start: number, end: number, fn: (task: Task) => boolean | void): void {
    const to = Math.min(end, this.length);
    if (start >= to) return;
    for (let p = this.pieceAt(start); p < this.pieces.length && this.starts[p]! < to; p++) {
      const piece = this.pieces[p]!;
      const at = this.starts[p]!;
      for (let i = Math.max(0, start - at); i < piece.length && at + i < to; i++) if (fn(piece[i]!) === false) return;
    }
  }

  /** The run as one plain array, made on the first ask and kept. */
  toArray(): readonly Task[] {
    this.array ??= this.pieces.length === 1 ? this.pieces[0]! : ([] as Task[]).concat(...this.pieces);
    return this.array;
  }

  /**
   * The run without the `gone` records that were in it and with the `come` records put in their
   * places, and the `gone` records that were found; the run itself when nothing moves.
   */
  patched(gone: readonly Task[], come: readonly Task[], oldOrder: TaskOrder, newOrder: TaskOrder): { run: TaskRun; removed: readonly Task[] } {
    if (gone.length === 0 && come.length === 0) return { run: this, removed: [] };
    const { pieces, removed } = patchPieces(this.pieces, gone, come, oldOrder, newOrder, 2 * PIECE);
    return { run: new TaskRun(pieces, startsOf(pieces), null), removed };
  }
}

/**
 * A sorted array without the `gone` records that were in it and with the `come` records put in
 * their places, always a new array, and the `gone` records that were found.
 */
export function patchedArray(sorted: readonly Task[], gone: readonly Task[], come: readonly Task[], oldOrder: TaskOrder, newOrder: TaskOrder): { array: readonly Task[]; removed: readonly Task[] } {
  if (gone.length + come.length > MERGE_FROM) return mergedArray(sorted, gone, come, newOrder);
  // The array is one piece that never splits.
  const { pieces, removed } = patchPieces(sorted.length === 0 ? [] : [sorted], gone, come, oldOrder, newOrder, Infinity);
  const array = pieces[0] ?? [];
  return { array: array === sorted ? sorted.slice() : array, removed };
}

/** Past this many records taken out and put in, a plain array is patched in one pass. */
const MERGE_FROM = 64;

/**
 * `patchedArray` in one pass over the array: records put in one at a time would each move the
 * array's tail, and an import's batch of thousands into a view of a hundred thousand would cost
 * more than the view made afresh. The array without the records taken out is in the new order, so
 * each record put in finds its place by halving, from the place of the one before it, and goes
 * before any equal to it: the records in between are copied without being compared.
 */
function mergedArray(sorted: readonly Task[], gone: readonly Task[], come: readonly Task[], newOrder: TaskOrder): { array: readonly Task[]; removed: readonly Task[] } {
  let kept = sorted;
  let removed: readonly Task[] = [];
  if (gone.length > 0) {
    const leaving = new Set(gone);
    const found = new Set<Task>();
    const rest: Task[] = [];
    for (const task of sorted) {
      if (leaving.has(task)) found.add(task);
      else rest.push(task);
    }
    kept = rest;
    removed = gone.filter((task) => found.delete(task));
  }
  const adding = come.map((task, i) => ({ task, i })).sort((a, b) => newOrder(a.task, b.task) || b.i - a.i);
  const array: Task[] = [];
  let at = 0;
  for (const { task } of adding) {
    const slot = slotIn(kept, task, newOrder, at);
    while (at < slot) array.push(kept[at++]!);
    array.push(task);
  }
  while (at < kept.length) array.push(kept[at++]!);
  return { array, removed };
}

/**
 * Sorted pieces with the `gone` records taken out and the `come` records put in: the list of
 * pieces and the pieces it changes are copied, empty pieces dropped and those past `longest` split.
 */
function patchPieces(
  from: readonly (readonly Task[])[],
  gone: readonly Task[],
  come: readonly Task[],
  oldOrder: TaskOrder,
  newOrder: TaskOrder,
  longest: number,
): { pieces: readonly (readonly Task[])[]; removed: readonly Task[] } {
  const pieces = from.slice();
  const own = new Set<readonly Task[]>();
  const mine = (p: number): Task[] => {
    let piece = pieces[p]!;
    if (!own.has(piece)) {
      pieces[p] = piece = piece.slice();
      own.add(piece);
    }
    return piece as Task[];
  };
  const removed: Task[] = [];
  for (const task of gone) {
    const found = findIn(pieces, task, oldOrder);
    if (!found) continue;
    const piece = mine(found.piece);
    piece.splice(found.at, 1);
    if (piece.length === 0) pieces.splice(found.piece, 1);
    removed.push(task);
  }
  for (const task of come) {
    if (pieces.length === 0) {
      const piece = [task];
      own.add(piece);
      pieces.push(piece);
      continue;
    }
    const p = Math.min(firstPieceNotBefore(pieces, task, newOrder), pieces.length - 1);
    const piece = mine(p);
    piece.splice(slotIn(piece, task, newOrder), 0, task);
    if (piece.length > longest) pieces.splice(p, 1, piece.slice(0, PIECE), piece.slice(PIECE));
  }
  return { pieces, removed };
}

function startsOf(pieces: readonly (readonly Task[])[]): number[] {
  const starts = new Array<number>(pieces.length);
  let n = 0;
  for (let p = 0; p < pieces.length; p++) {
    starts[p] = n;
    n += pieces[p]!.length;
  }
  return starts;
}

/** The first piece whose last task is not before `task` (the count of pieces when every one is). */
function firstPieceNotBefore(pieces: readonly (readonly Task[])[], task: Task, compare: TaskOrder): number {
  let lo = 0;
  let hi = pieces.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    const piece = pieces[mid]!;
    if (compare(piece[piece.length - 1]!, task) < 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

function findIn(pieces: readonly (readonly Task[])[], task: Task, compare: TaskOrder): { piece: number; at: number } | null {
  const p = firstPieceNotBefore(pieces, task, compare);
  if (p < pieces.length) {
    const at = slotIn(pieces[p]!, task, compare);
    if (pieces[p]![at] === task) return { piece: p, at };
  }
  // An order that a record's later change moved is still found, at the cost of a scan.
  for (let q = 0; q < pieces.length; q++) {
    const at = pieces[q]!.indexOf(task);
    if (at >= 0) return { piece: q, at };
  }
  return null;
}

/**
 * Calls `fn` on the tasks from `start` up to `end` of a run or an array, in order, until it answers
 * false. A walk of a hundred thousand tasks by the run's iterator or by slices leaves garbage in
 * proportion to their count; this leaves none.
 */
export function forEachTaskIn(tasks: TaskSeq, start: number, end: number, fn: (task: Task) => boolean | void): void {
  if (tasks instanceof TaskRun) return tasks.forEachIn(start, end, fn);
  const array = tasks as readonly Task[];
  for (let i = Math.max(0, start); i < Math.min(end, array.length); i++) if (fn(array[i]!) === false) return;
}

/** A run's plain array, or the array itself. */
export function asArray(tasks: TaskSeq): readonly Task[] {
  return tasks instanceof TaskRun ? tasks.toArray() : (tasks as readonly Task[]);
}
