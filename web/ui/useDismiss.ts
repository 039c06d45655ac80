import { useEffect, useRef } from 'react';

export interface DismissOptions {
  /** What counts as inside: the box and the control that opened it (which toggles it itself). */
  readonly inside: () => readonly (Element | null | undefined)[];
  readonly onDismiss: () => void;
  /** Also closes on a scroll outside the box or a resize, for a box placed next to something that moves. */
  readonly whenMoved?: boolean;
}

function within(target: EventTarget | null, elements: readonly (Element | null | undefined)[]): boolean {
  return target instanceof Node && elements.some((el) => el?.contains(target) === true);
}

/**
 * Closes a floating box on a press outside it and on Escape.
 *
 * The press is heard while it goes down (capture), so that a control which keeps its presses to
 * itself still closes the box. Escape is heard on its way back up, so that something inside the box
 * (a sub-menu, a field) may take it first by stopping it; the box then keeps it from the page's own
 * keys and from a dialog around it.
 */
export function useDismiss(open: boolean, options: DismissOptions): void {
  const latest = useRef(options);
  useEffect(() => {
    latest.current = options;
  });
  const whenMoved = options.whenMoved === true;
  useEffect(() => {
    if (!open) return;
    const dismiss = () => latest.current.onDismiss();
    const outside = (e: Event) => {
      if (!within(e.target, latest.current.inside())) dismiss();
    };
    const key = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      e.preventDefault();
      e.stopPropagation();
      dismiss();
    };
    document.addEventListener('pointerdown', outside, true);
    document.addEventListener('keydown', key);
    if (whenMoved) {
      document.addEventListener('scroll', outside, true);
      window.addEventListener('resize', dismiss);
    }
    return () => {
      document.removeEventListener('pointerdown', outside, true);
      document.removeEventListener('keydown', key);
      document.removeEventListener('scroll', outside, true);
      window.removeEventListener('resize', dismiss);
    };
  }, [open, whenMoved]);
}
