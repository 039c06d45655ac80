// A small pointer drag for the sidebar's rows. It reads drop targets the way the page's drag engine
// does: the nearest element marked `data-drop-target` under the pointer (looking through the drag
// layer), whose value is a prefixed id, written to the UI store's `dragOver` while the pointer moves.
import type { PointerEvent as ReactPointerEvent } from 'react';
import { elementUnderShield, hideDragShield, showDragShield } from './dragShield';
import { uiStore } from './uiStore';

/** How far the pointer moves before a press becomes a drag. */
export const THRESHOLD = 5;

/** The drop target under a point, or null. */
export function dropTargetAt(x: number, y: number): string | null {
  const el = elementUnderShield(x, y);
  return el?.closest<HTMLElement>('[data-drop-target]')?.dataset.dropTarget ?? null;
}

export interface PointerDragOptions {
  /** Shown in the ghost that follows the pointer. */
  readonly label: string;
  readonly onStart?: () => void;
  /** Called on release over a target (or null); not called when the drag is cancelled with Escape. */
  readonly onDrop: (target: string | null) => void;
  readonly onEnd?: () => void;
}

/** Starts following a primary-button press on a row; the drag begins after a few pixels. */
export function startPointerDrag(event: ReactPointerEvent<HTMLElement>, options: PointerDragOptions): void {
  if (event.button !== 0 || event.pointerType === 'touch') return;
  const startX = event.clientX;
  const startY = event.clientY;
  let ghost: HTMLElement | null = null;

  const moveGhost = (x: number, y: number) => {
    if (ghost) ghost.style.transform = `translate(${x + 12}px, ${y + 8}px)`;
  };
  const begin = () => {
    ghost = document.createElement('div');
    ghost.className = 'drag-ghost';
    ghost.textContent = options.label;
    ghost.setAttribute('aria-hidden', 'true');
    document.body.append(ghost);
    showDragShield();
    options.onStart?.();
  };
  const finish = (drop: boolean, x: number, y: number) => {
    window.removeEventListener('pointermove', onMove, true);
    window.removeEventListener('pointerup', onUp, true);
    window.removeEventListener('keydown', onKey, true);
    if (!ghost) return;
    ghost.remove();
    ghost = null;
    hideDragShield();
    const target = drop ? dropTargetAt(x, y) : null;
    uiStore.getState().setDragOver(null);
    // The click that follows the release must not open the row.
    window.addEventListener('click', swallow, { capture: true, once: true });
    setTimeout(() => window.removeEventListener('click', swallow, true), 0);
    if (drop) options.onDrop(target);
    options.onEnd?.();
  };
  const onMove = (e: PointerEvent) => {
    if (!ghost && Math.hypot(e.clientX - startX, e.clientY - startY) < THRESHOLD) return;
    if (!ghost) begin();
    moveGhost(e.clientX, e.clientY);
    uiStore.getState().setDragOver(dropTargetAt(e.clientX, e.clientY));
  };
  const onUp = (e: PointerEvent) => finish(true, e.clientX, e.clientY);
  const onKey = (e: KeyboardEvent) => {
    if (e.key !== 'Escape' || !ghost) return;
    e.stopPropagation();
    finish(false, 0, 0);
  };
  window.addEventListener('pointermove', onMove, true);
  window.addEventListener('pointerup', onUp, true);
  window.addEventListener('keydown', onKey, true);
}

function swallow(e: MouseEvent): void {
  e.stopPropagation();
  e.preventDefault();
}
