import { createContext, useEffect, useMemo, useRef, type PointerEvent as ReactPointerEvent } from 'react';
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { elementUnderShield, hideDragShield, scrollerAt, showDragShield } from './dragShield';
import { createDragEngine, type DragEngine, type DragEnv, type DragOptions, type DragView, type DropHit, type ScrollBox } from './dragEngine';

interface DragState {
  readonly drag: DragView | null;
  readonly over: string | null;
}

/** The one drag on screen; its ghost, the marked rows and the lit targets read it without drawing the page again. */
export const dragStore = createStore<DragState>()(() => ({ drag: null, over: null }));

export function useDragState<T>(select: (s: DragState) => T): T {
  return useStore(dragStore, select);
}

/** Whether a drag is over the drop target `target` now (never for an undefined target). */
export function useDragOver(target: string | undefined): boolean {
  return useDragState((s) => target !== undefined && s.over === target);
}

/** The id of the drag under way, once it has started moving; null otherwise. */
export function useDraggedId(): string | null {
  return useDragState((s) => (s.drag?.active ? s.drag.id : null));
}

function hitAt(x: number, y: number): DropHit | null {
  const el = elementUnderShield(x, y)?.closest<HTMLElement>('[data-drop-target]');
  if (!el) return null;
  const target = el.dataset.dropTarget!;
  return el.dataset.dropKind === 'time' ? { target, time: { top: el.getBoundingClientRect().top } } : { target };
}

function scrollBoxAt(x: number, y: number): ScrollBox | null {
  const box = scrollerAt(x, y);
  if (!box) return null;
  const rect = box.getBoundingClientRect();
  return { top: rect.top, height: rect.height, atTop: box.scrollTop <= 0, atEnd: box.scrollTop + box.clientHeight >= box.scrollHeight - 1, scrollBy: (dy) => (box.scrollTop += dy) };
}

const stopTouchScroll = (e: TouchEvent) => e.preventDefault();
const stopMenu = (e: Event) => e.preventDefault();

const DOM_ENV: DragEnv = {
  hitAt,
  scrollBoxAt,
  frame(run) {
    const id = requestAnimationFrame(run);
    return () => cancelAnimationFrame(id);
  },
  timer(run, ms) {
    const id = setTimeout(run, ms);
    return () => clearTimeout(id);
  },
  show: (drag, over) => dragStore.setState({ drag, over }),
  mark(name, on) {
    // The document keeps the marks for whoever reads them; no style rule names them, so they cost nothing.
    document.documentElement.classList.toggle(name, on);
    if (name === 'is-dragging-task') {
      if (on) showDragShield();
      else hideDragShield();
    } else if (document.documentElement.classList.contains('is-dragging-task')) {
      showDragShield(on ? 'cancelled' : 'grab');
    }
  },
  block(on) {
    if (on) {
      document.addEventListener('touchmove', stopTouchScroll, { passive: false });
      document.addEventListener('contextmenu', stopMenu, true);
    } else {
      document.removeEventListener('touchmove', stopTouchScroll);
      document.removeEventListener('contextmenu', stopMenu, true);
    }
  },
  vibrate: () => navigator.vibrate?.(10),
  swallowNextClick() {
    const swallow = (e: MouseEvent) => {
      e.stopPropagation();
      e.preventDefault();
    };
    window.addEventListener('click', swallow, { capture: true, once: true });
    // A release off the pressed element produces no click; the swallower must not wait for the next one.
    setTimeout(() => window.removeEventListener('click', swallow, { capture: true }), 0);
  },
};

export interface DragDropOptions {
  readonly hourPx?: number;
  readonly snapMin?: number;
  readonly accepts?: DragOptions['accepts'];
  readonly onDrop: DragOptions['onDrop'];
}

export interface DragHandlers {
  readonly onPointerDown: (e: ReactPointerEvent<HTMLElement>) => void;
  readonly onDragStart: (e: { preventDefault(): void }) => void;
}

/** The pointer handlers that start drags, without drawing the caller again while one runs. */
export function useDragHandles(options: DragDropOptions): (id: string, title: string) => DragHandlers {
  const latest = useRef(options);
  latest.current = options;
  const engine = useMemo<DragEngine>(
    () =>
      createDragEngine(DOM_ENV, () => ({
        hourPx: latest.current.hourPx ?? 60,
        snapMin: latest.current.snapMin ?? 15,
        accepts: latest.current.accepts,
        onDrop: latest.current.onDrop,
      })),
    [],
  );

  useEffect(() => {
    const input = (e: PointerEvent) => ({ x: e.clientX, y: e.clientY, copy: e.ctrlKey || e.metaKey });
    const move = (e: PointerEvent) => engine.busy && engine.move(input(e));
    const up = (e: PointerEvent) => engine.busy && engine.release(input(e));
    const cancel = () => engine.busy && engine.abort();
    const key = (e: KeyboardEvent) => {
      if (e.key === 'Escape' && engine.escape()) {
        e.preventDefault();
        e.stopPropagation();
      }
    };
    window.addEventListener('pointermove', move);
    window.addEventListener('pointerup', up);
    window.addEventListener('pointercancel', cancel);
    window.addEventListener('keydown', key, true);
    return () => {
      engine.abort();
      window.removeEventListener('pointermove', move);
      window.removeEventListener('pointerup', up);
      window.removeEventListener('pointercancel', cancel);
      window.removeEventListener('keydown', key, true);
    };
  }, [engine]);

  // One handler object per id and title, so that memoised rows are not drawn again for new ones.
  return useMemo(() => {
    const made = new Map<string, DragHandlers>();
    return (id: string, title: string) => {
      const key = `${id}\n${title}`;
      let handlers = made.get(key);
      if (!handlers) {
        handlers = {
          onPointerDown(e: ReactPointerEvent<HTMLElement>) {
            if (e.button !== 0) return;
            engine.press(id, title, { x: e.clientX, y: e.clientY, copy: e.ctrlKey || e.metaKey }, e.pointerType === 'touch');
          },
          onDragStart: (e: { preventDefault(): void }) => e.preventDefault(),
        };
        made.set(key, handlers);
      }
      return handlers;
    };
  }, [engine]);
}

/** The page's drag handles for the rows under it; null where rows cannot be dragged. */
export const DragHandleContext = createContext<((id: string, title: string) => DragHandlers) | null>(null);

/** Drags by pointer: the drag under way, the target it is over, and the handlers for an element. */
export function useDragDrop(options: DragDropOptions): { drag: DragView | null; over: string | null; dragHandle: (id: string, title: string) => DragHandlers } {
  const dragHandle = useDragHandles(options);
  const drag = useDragState((s) => s.drag);
  const over = useDragState((s) => s.over);
  return { drag, over, dragHandle };
}
