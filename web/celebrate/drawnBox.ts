// The part of an effect's canvas drawn on in a frame. With software rendering the page repaints
// every pixel a frame touches on the canvas, so clearing the whole window costs more than a frame
// has; clearing only what the last frame drew keeps that repaint to where things are.

export interface DrawnBox {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export const emptyBox = (): DrawnBox => ({ left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity });

/** Takes in a square of half-side `reach` around a point. */
export function growBox(box: DrawnBox, x: number, y: number, reach: number): void {
  box.left = Math.min(box.left, x - reach);
  box.top = Math.min(box.top, y - reach);
  box.right = Math.max(box.right, x + reach);
  box.bottom = Math.max(box.bottom, y + reach);
}

/** Clears what the box holds, a pixel wider for the edges' smoothing, and empties the box. */
export function clearDrawn(ctx: CanvasRenderingContext2D, box: DrawnBox): void {
  if (box.right >= box.left) {
    const left = Math.floor(box.left) - 1;
    const top = Math.floor(box.top) - 1;
    ctx.clearRect(left, top, Math.ceil(box.right) + 1 - left, Math.ceil(box.bottom) + 1 - top);
  }
  box.left = Infinity;
  box.top = Infinity;
  box.right = -Infinity;
  box.bottom = -Infinity;
}
