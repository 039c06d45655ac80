// Where floating boxes (menus, pop-ups) go on screen, kept inside the window.

const MARGIN = 8;

export interface Size {
  readonly width: number;
  readonly height: number;
}

/** The point that keeps a box of this size `MARGIN` px inside the window. */
export function keepInside(x: number, y: number, width: number, height: number, view: Size): { x: number; y: number } {
  return {
    x: Math.max(MARGIN, Math.min(x, view.width - width - MARGIN)),
    y: Math.max(MARGIN, Math.min(y, view.height - height - MARGIN)),
  };
}

/**
 * A pop-up under the button that opens it: right-aligned to it, 4 px below, or above it when it
 * would not fit below; always `MARGIN` px inside the window.
 */
export function placeUnder(anchor: { readonly top: number; readonly bottom: number; readonly right: number }, box: Size, view: Size): { x: number; y: number } {
  const below = anchor.bottom + 4;
  const y = below + box.height > view.height - MARGIN ? anchor.top - 4 - box.height : below;
  return keepInside(anchor.right - box.width, y, box.width, box.height, view);
}
