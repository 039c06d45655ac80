import { useCallback, useState } from 'react';

export interface OpenedFrom<E extends HTMLElement> {
  /** The control a floating box was opened from, its anchor; null while closed. */
  readonly at: E | null;
  /** Opens the box from `control`, or closes it when open. */
  readonly toggle: (control: E) => void;
  readonly close: () => void;
}

/**
 * Whether a floating box is open and which control it opened from, taken at the press: kept from
 * a ref of the control instead, every control would be drawn a second time as it first shows.
 */
export function useOpenedFrom<E extends HTMLElement = HTMLElement>(): OpenedFrom<E> {
  const [at, setAt] = useState<E | null>(null);
  const toggle = useCallback((control: E) => setAt((was) => (was ? null : control)), []);
  const close = useCallback(() => setAt(null), []);
  return { at, toggle, close };
}
