// The pointer drag engine behind every drag of the pages (tasks, sections, sidebar rows, habits,
// subtasks): when a press becomes a drag (mouse after a few pixels, touch after a hold), what lies
// under the pointer, scrolling near a box's edges and the drop. The page supplies how to find targets
// and scroll boxes, the frames and the timers, so that the rules run the same under tests.

export const MOUSE_START_PX = 4;
export const TOUCH_HOLD_MS = 350;
export const TOUCH_SLOP_PX = 8;
export const EDGE_ZONE_PX = 56;
export const EDGE_STEP_PX = 14;
export const CONTEXT_BLOCK_MS = 400;

export interface DropHit {
  /** The `data-drop-target` of the element. */
  readonly target: string;
  /** A time-of-day target, with its top edge on screen. */
  readonly time?: { readonly top: number };
}

export interface DropTarget {
  readonly target: string;
  /** Minutes of the day on a time target. */
  readonly minutes?: number;
  /** The target, with ":" and the minutes on a time target. */
  readonly key: string;
  readonly x: number;
  readonly y: number;
}

export interface ScrollBox {
  readonly top: number;
  readonly height: number;
  readonly atTop: boolean;
  readonly atEnd: boolean;
  scrollBy(dy: number): void;
}

export interface DragView {
  readonly id: string;
  readonly title: string;
  readonly x: number;
  readonly y: number;
  readonly active: boolean;
  readonly copy: boolean;
}

export interface DragEnv {
  hitAt(x: number, y: number): DropHit | null;
  scrollBoxAt(x: number, y: number): ScrollBox | null;
  frame(run: () => void): () => void;
  timer(run: () => void, ms: number): () => void;
  /** The drag's look changed: the drag (null when over) and the key of the target under it. */
  show(drag: DragView | null, over: string | null): void;
  /** The document marks: "is-dragging-task" while active, "is-drag-cancelled" after Escape. */
  mark(name: 'is-dragging-task' | 'is-drag-cancelled', on: boolean): void;
  /** A touch drag took over: scrolling and the long-press menu are blocked until `unblock`. */
  block(on: boolean): void;
  vibrate(): void;
  swallowNextClick(): void;
}

export interface DragOptions {
  readonly hourPx: number;
  readonly snapMin: number;
  /**
   * Whether the drag of `id` may drop on `target`; a refused target is neither shown as the one
   * under the pointer nor dropped on. Without it every target takes every drag.
   */
  accepts?(id: string, target: string): boolean;
  onDrop(id: string, target: DropTarget, copy: boolean): void;
}

export interface PointerInput {
  readonly x: number;
  readonly y: number;
  readonly copy: boolean;
}

/** Minutes of the day at a point of a time target, snapped and kept inside the day. */
export function minutesAt(y: number, top: number, hourPx: number, snapMin: number): number {
  const raw = ((y - top) / hourPx) * 60;
  const snapped = Math.round(raw / snapMin) * snapMin;
  return Math.max(0, Math.min(1440 - snapMin, snapped));
}

/** How far a box scrolls in one frame for a pointer at `y`: negative up, 0 outside the edge zones. */
export function edgeStep(y: number, box: Pick<ScrollBox, 'top' | 'height' | 'atTop' | 'atEnd'>): number {
  const zone = Math.min(EDGE_ZONE_PX, box.height / 4);
  const fromTop = y - box.top;
  const fromBottom = box.top + box.height - y;
  if (fromTop < zone && !box.atTop) return -Math.ceil(EDGE_STEP_PX * (1 - Math.max(0, fromTop) / zone));
  if (fromBottom < zone && !box.atEnd) return Math.ceil(EDGE_STEP_PX * (1 - Math.max(0, fromBottom) / zone));
  return 0;
}

export function targetOf(id: string, hit: DropHit | null, x: number, y: number, options: Pick<DragOptions, 'hourPx' | 'snapMin' | 'accepts'>): DropTarget | null {
  if (!hit || options.accepts?.(id, hit.target) === false) return null;
  if (!hit.time) return { target: hit.target, key: hit.target, x, y };
  const minutes = minutesAt(y, hit.time.top, options.hourPx, options.snapMin);
  return { target: hit.target, minutes, key: `${hit.target}:${minutes}`, x, y };
}

interface Drag {
  readonly id: string;
  readonly title: string;
  readonly touch: boolean;
  readonly startX: number;
  readonly startY: number;
  x: number;
  y: number;
  copy: boolean;
  active: boolean;
  cancelled: boolean;
  /** Where a touch drag became active; it drops only after moving on from there. */
  activeX: number;
  activeY: number;
  target: DropTarget | null;
  stopHold: (() => void) | null;
  stopFrame: (() => void) | null;
}

export interface DragEngine {
  press(id: string, title: string, at: PointerInput, touch: boolean): void;
  move(at: PointerInput): void;
  release(at: PointerInput): void;
  /** The pointer was taken away (pointercancel): no drop. */
  abort(): void;
  escape(): boolean;
  readonly busy: boolean;
}

export function createDragEngine(env: DragEnv, options: () => DragOptions): DragEngine {
  let drag: Drag | null = null;

  const view = (d: Drag): DragView => ({ id: d.id, title: d.title, x: d.x, y: d.y, active: d.active && !d.cancelled, copy: d.copy });
  const show = () => env.show(drag && drag.active && !drag.cancelled ? view(drag) : null, drag && drag.active && !drag.cancelled ? (drag.target?.key ?? null) : null);

  const retarget = (d: Drag) => {
    d.target = targetOf(d.id, env.hitAt(d.x, d.y), d.x, d.y, options());
  };

  const loop = () => {
    const d = drag;
    if (!d || !d.active || d.cancelled) return;
    const box = env.scrollBoxAt(d.x, d.y);
    const dy = box ? edgeStep(d.y, box) : 0;
    if (box && dy !== 0) {
      box.scrollBy(dy);
      retarget(d);
      show();
    }
    d.stopFrame = env.frame(loop);
  };

  const activate = (d: Drag) => {
    d.active = true;
    d.activeX = d.x;
    d.activeY = d.y;
    env.mark('is-dragging-task', true);
    if (d.touch) {
      env.vibrate();
      env.block(true);
    }
    retarget(d);
    show();
    d.stopFrame = env.frame(loop);
  };

  const end = () => {
    const d = drag;
    if (!d) return;
    d.stopHold?.();
    d.stopFrame?.();
    drag = null;
    if (d.active) env.mark('is-dragging-task', false);
    if (d.touch && d.active) env.timer(() => env.block(false), CONTEXT_BLOCK_MS);
    show();
  };

  return {
    get busy() {
      return drag !== null;
    },
    press(id, title, at, touch) {
      end();
      const d: Drag = {
        id,
        title,
        touch,
        startX: at.x,
        startY: at.y,
        x: at.x,
        y: at.y,
        copy: at.copy,
        active: false,
        cancelled: false,
        activeX: 0,
        activeY: 0,
        target: null,
        stopHold: null,
        stopFrame: null,
      };
      drag = d;
      env.mark('is-drag-cancelled', false);
      if (touch) d.stopHold = env.timer(() => drag === d && activate(d), TOUCH_HOLD_MS);
    },
    move(at) {
      const d = drag;
      if (!d) return;
      d.x = at.x;
      d.y = at.y;
      d.copy ||= at.copy;
      if (!d.active) {
        const dx = Math.abs(at.x - d.startX);
        const dy = Math.abs(at.y - d.startY);
        if (d.touch) {
          if (dx > TOUCH_SLOP_PX || dy > TOUCH_SLOP_PX) end();
        } else if (dx > MOUSE_START_PX || dy > MOUSE_START_PX) activate(d);
        return;
      }
      if (d.cancelled) return;
      retarget(d);
      show();
    },
    release(at) {
      const d = drag;
      if (!d) return;
      d.x = at.x;
      d.y = at.y;
      d.copy ||= at.copy;
      const moved = !d.touch || Math.abs(d.x - d.activeX) > MOUSE_START_PX || Math.abs(d.y - d.activeY) > MOUSE_START_PX;
      if (d.active && !d.cancelled) retarget(d);
      const drop = d.active && !d.cancelled && moved ? d.target : null;
      if (d.active) env.swallowNextClick();
      end();
      if (drop) options().onDrop(d.id, drop, d.copy);
    },
    abort: end,
    escape() {
      const d = drag;
      if (!d || !d.active || d.cancelled) return false;
      d.cancelled = true;
      d.target = null;
      d.stopFrame?.();
      d.stopFrame = null;
      env.mark('is-drag-cancelled', true);
      show();
      return true;
    },
  };
}
