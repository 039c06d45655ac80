// The clear layer over the window while something is dragged. It carries the drag's cursor and keeps
// hover and text selection from reacting, at the cost of styling one element; marking the body or the
// document instead sets inherited properties on every element, which restyles the whole page in the
// frame the drag starts and ends in. Hit tests look through the layer, and the wheel still scrolls
// what lies under it.
import './drag.css';

/** The cursor the layer shows: a grabbing hand, a plain arrow once a drag is cancelled, or the resize arrows. */
export type DragShieldCursor = 'grab' | 'cancelled' | 'resize';

let shield: HTMLElement | null = null;

// A press that turned into a drag must not go on selecting text as the pointer moves.
const stopSelecting = (e: Event) => e.preventDefault();

/** Lays the layer over the window, or changes its cursor if it is already there. */
export function showDragShield(cursor: DragShieldCursor = 'grab'): void {
  if (!shield) {
    shield = document.createElement('div');
    shield.setAttribute('aria-hidden', 'true');
    shield.addEventListener('wheel', scrollUnder, { passive: true });
    document.body.append(shield);
    window.getSelection()?.removeAllRanges();
    window.addEventListener('mousemove', stopSelecting, true);
    document.addEventListener('selectstart', stopSelecting, true);
  }
  shield.className = cursor === 'grab' ? 'drag-shield' : `drag-shield drag-shield--${cursor}`;
}

export function hideDragShield(): void {
  if (!shield) return;
  shield.remove();
  shield = null;
  window.removeEventListener('mousemove', stopSelecting, true);
  document.removeEventListener('selectstart', stopSelecting, true);
}

/** The element at a point of the window, looking through the layer. */
export function elementUnderShield(x: number, y: number): Element | null {
  if (!shield) return document.elementFromPoint(x, y);
  return document.elementsFromPoint(x, y).find((el) => el !== shield) ?? null;
}

/** The innermost element under a point that scrolls vertically and has more to show. */
export function scrollerAt(x: number, y: number): HTMLElement | null {
  for (let el = elementUnderShield(x, y); el instanceof HTMLElement; el = el.parentElement) {
    const overflow = getComputedStyle(el).overflowY;
    if ((overflow === 'auto' || overflow === 'scroll') && el.scrollHeight > el.clientHeight) return el;
  }
  return null;
}

function scrollUnder(e: WheelEvent): void {
  const lines = e.deltaMode === WheelEvent.DOM_DELTA_LINE ? 16 : e.deltaMode === WheelEvent.DOM_DELTA_PAGE ? window.innerHeight : 1;
  const box = scrollerAt(e.clientX, e.clientY);
  if (box) box.scrollTop += e.deltaY * lines;
}
