import type { ReactNode } from 'react';
import { Floating } from './floating';
import { placeUnder, type Align } from './placement';
import './ui.css';

export interface PopoverProps {
  /** The control that opens it; a press on it is left to it, to toggle the pop-up. */
  readonly anchor: HTMLElement;
  /** The pop-up's accessible name. */
  readonly label: string;
  readonly onClose: () => void;
  /** Lined up with the control's left (start) or right (end) edge. */
  readonly align?: Align;
  /** A fixed width, for content that would otherwise take all the room it is given. */
  readonly width?: number;
  /** Tight padding for a column of choices. */
  readonly list?: boolean;
  /** Placed again when any of these change (the thing it edits, which may move its control). */
  readonly placeAgain?: readonly unknown[];
  readonly children: ReactNode;
}

/** A pop-up under (or, without room, over) the control that opens it, kept inside the window. */
export function Popover({ anchor, label, onClose, align = 'end', width, list, placeAgain, children }: PopoverProps) {
  return (
    <Floating
      anchor={anchor}
      place={(box, view) => placeUnder(anchor.getBoundingClientRect(), box, view, align)}
      placeAgain={placeAgain}
      onClose={onClose}
      className={list ? 'popover popover--list' : 'popover'}
      role="dialog"
      label={label}
      width={width}
    >
      {children}
    </Floating>
  );
}
