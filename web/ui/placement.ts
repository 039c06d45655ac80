// Where floating boxes (pop-ups, menus, their sub-menus) go on screen: next to what opened them and
// always MARGIN px inside the window.

export const MARGIN = 8;
const GAP = 4;
/** A sub-menu's first item lines up with the item that opened it, past the menu's padding. */
const SUB_LIFT = 6;

export interface Size {
  readonly width: number;
  readonly height: number;
}

export interface Point {
  readonly x: number;
  readonly y: number;
}

/** The edges of a box on screen, as `getBoundingClientRect` gives them. */
export interface Edges {
  readonly top: number;
  readonly bottom: number;
  readonly left: number;
  readonly right: number;
}

/** Which edge of its control a box lines up with. */
export type Align = 'start' | 'end';

/** The point nearest `at` that keeps a box of this size inside the window. */
export function keepInside(at: Point, box: Size, view: Size): Point {
  return {
    x: Math.max(MARGIN, Math.min(at.x, view.width - box.width - MARGIN)),
    y: Math.max(MARGIN, Math.min(at.y, view.height - box.height - MARGIN)),
  };
}

/**
 * A box under the control that opens it, lined up with its left (start) or right (end) edge,
 * GAP px below, or above it when it would not fit below.
 */
export function placeUnder(anchor: Edges, box: Size, view: Size, align: Align = 'end'): Point {
  const below = anchor.bottom + GAP;
  const y = below + box.height > view.height - MARGIN ? anchor.top - GAP - box.height : below;
  const x = align === 'start' ? anchor.left : anchor.right - box.width;
  return keepInside({ x, y }, box, view);
}

/**
 * A sub-menu beside its item: to the right, or to the left when it would stick out; never taller
 * than the window, whose height it may then scroll in.
 */
export function placeBeside(item: Edges, box: Size, view: Size): Point & { readonly maxHeight: number } {
  const maxHeight = view.height - 2 * MARGIN;
  const height = Math.min(box.height, maxHeight);
  const x = item.right + box.width > view.width - MARGIN ? item.left - box.width : item.right;
  const y = Math.max(MARGIN, Math.min(item.top - SUB_LIFT, view.height - height - MARGIN));
  return { x, y, maxHeight };
}
