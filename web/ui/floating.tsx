import { useCallback, useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type KeyboardEvent, type ReactNode, type RefObject } from 'react';
import { createPortal } from 'react-dom';
import type { Point, Size } from './placement';
import { useDismiss } from './useDismiss';

/** Where a floating box goes, given its measured size and the window's. */
export type Place = (box: Size, view: Size) => Point;

/** What takes the focus when a box opens: the first of these in it, in document order. */
export const FIRST_FOCUS = '[aria-pressed="true"], [aria-current], [role^="menuitem"], button, input, select, textarea';

const HIDDEN: CSSProperties = { visibility: 'hidden', left: 0, top: 0 };

/** After the closing render, puts the focus back on `back` if nothing else took it meanwhile. */
export function returnFocus(back: Element | null): void {
  // A box closed from the keyboard takes the focused element with it and leaves the focus on the
  // page body; a press elsewhere has already put it where the user wanted it.
  requestAnimationFrame(() => {
    const lost = document.activeElement === null || document.activeElement === document.body;
    if (lost && back instanceof HTMLElement && back.isConnected) back.focus();
  });
}

/**
 * Places `box` with `place` once it can be measured, and again whenever it or `anchor` changes size
 * (a picker that grows a row, a button whose text lengthens), so it neither covers what opened it
 * nor runs out of the window. Hidden until placed.
 */
export function usePlaced(box: RefObject<HTMLElement | null>, anchor: Element | null, place: Place, deps: readonly unknown[]): CSSProperties {
  const [style, setStyle] = useState<CSSProperties>(HIDDEN);
  const latest = useRef(place);
  useLayoutEffect(() => {
    latest.current = place;
  });
  const placeBox = useCallback(() => {
    const el = box.current;
    if (!el) return;
    const size = el.getBoundingClientRect();
    const at = latest.current({ width: size.width, height: size.height }, { width: window.innerWidth, height: window.innerHeight });
    setStyle((was) => (was.left === at.x && was.top === at.y ? was : { left: at.x, top: at.y }));
  }, [box]);
  // Placed again whenever what it sits beside may have moved.
  useLayoutEffect(placeBox, [placeBox, ...deps]);
  useLayoutEffect(() => {
    const watch = new ResizeObserver(placeBox);
    if (box.current) watch.observe(box.current);
    if (anchor) watch.observe(anchor);
    return () => watch.disconnect();
  }, [anchor, box, placeBox]);
  return style;
}

export interface FloatingProps {
  /** The control it belongs to, or null for a box at a point (a context menu). */
  readonly anchor: HTMLElement | null;
  readonly place: Place;
  /** Placed again when any of these change (the thing it edits, which may move its row). */
  readonly placeAgain?: readonly unknown[];
  readonly onClose: () => void;
  readonly className: string;
  readonly role?: string;
  readonly label?: string;
  readonly width?: number;
  readonly onKeyDown?: (e: KeyboardEvent<HTMLDivElement>) => void;
  readonly children: ReactNode;
}

/**
 * A box floating over the page: placed beside its control, closed by a press outside, Escape, a
 * scroll outside it or a resize; the focus moves in once it is placed and back out when it closes.
 * It lives at the end of the page (or of the modal dialog its control is in, which alone takes
 * presses then), so no clipping parent cuts it off.
 */
export function Floating({ anchor, place, placeAgain = [], onClose, className, role, label, width, onKeyDown, children }: FloatingProps) {
  const box = useRef<HTMLDivElement>(null);
  const style = usePlaced(box, anchor, place, placeAgain);
  useDismiss(true, { inside: () => [box.current, anchor], onDismiss: onClose, whenMoved: true });
  const placed = style.visibility !== 'hidden';
  const [opener] = useState(() => document.activeElement);
  useEffect(() => {
    if (placed && !box.current?.contains(document.activeElement)) box.current?.querySelector<HTMLElement>(FIRST_FOCUS)?.focus();
  }, [placed]);
  useEffect(() => () => returnFocus(opener), [opener]);
  const host = anchor?.closest('dialog') ?? document.body;
  return createPortal(
    // Events inside still bubble to the control's parents through React: a pick must not also
    // open, select or drag the row the control sits in.
    <div
      ref={box}
      className={className}
      role={role}
      aria-label={label}
      style={width === undefined ? style : { ...style, width }}
      onClick={(e) => e.stopPropagation()}
      onPointerDown={(e) => e.stopPropagation()}
      onContextMenu={(e) => e.stopPropagation()}
      onKeyDown={onKeyDown}
    >
      {children}
    </div>,
    host,
  );
}
