// A 2D context that keeps, instead of pixels, the boxes its drawing inked: what a stroke, fill or
// picture covers under the current transform, widened by half the line and by the reach of the
// shadow's blur (a Gaussian of deviation blur / 2 fades out by three deviations), as a canvas
// draws them. Effects that clear only what they drew are checked against it for trails.

export interface Box {
  readonly left: number;
  readonly top: number;
  readonly right: number;
  readonly bottom: number;
}

type Matrix = [a: number, b: number, c: number, d: number, e: number, f: number];

const IDENTITY: Matrix = [1, 0, 0, 1, 0, 0];

function times(m: Matrix, [a, b, c, d, e, f]: Matrix): Matrix {
  return [m[0] * a + m[2] * b, m[1] * a + m[3] * b, m[0] * c + m[2] * d, m[1] * c + m[3] * d, m[0] * e + m[2] * f + m[4], m[1] * e + m[3] * f + m[5]];
}

function boxOf(points: readonly (readonly [number, number])[], widen: number): Box {
  const xs = points.map(([x]) => x);
  const ys = points.map(([, y]) => y);
  return { left: Math.min(...xs) - widen, top: Math.min(...ys) - widen, right: Math.max(...xs) + widen, bottom: Math.max(...ys) + widen };
}

export interface InkCanvas {
  /** The context to hand to the code under test. */
  readonly ctx: CanvasRenderingContext2D;
  /** Boxes inked since the last `take`, and cleared, in order. */
  take(): { inked: Box[]; cleared: Box[] };
}

/** A context over a canvas of the given size in device pixels. */
export function inkCanvas(width = 4096, height = 4096): InkCanvas {
  let m: Matrix = IDENTITY;
  const saved: Matrix[] = [];
  let path: [number, number][] = [];
  let inked: Box[] = [];
  let cleared: Box[] = [];
  const at = (x: number, y: number): [number, number] => [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]];
  const state = { lineWidth: 1, shadowBlur: 0, shadowColor: 'rgba(0, 0, 0, 0)', globalAlpha: 1 };
  const glow = () => (state.shadowBlur > 0 && !/rgba\(.*,\s*0\)$/.test(state.shadowColor) ? 1.5 * state.shadowBlur : 0);
  // The line's width scales with the transform as the path does.
  const scale = () => Math.hypot(m[0], m[1]);
  const ink = (box: Box) => {
    // Nothing outside the canvas is inked.
    if (box.right > 0 && box.bottom > 0 && box.left < width && box.top < height && state.globalAlpha > 0) inked.push(box);
  };
  const methods = {
    setTransform: (a: number, b: number, c: number, d: number, e: number, f: number) => void (m = [a, b, c, d, e, f]),
    translate: (x: number, y: number) => void (m = times(m, [1, 0, 0, 1, x, y])),
    rotate: (r: number) => void (m = times(m, [Math.cos(r), Math.sin(r), -Math.sin(r), Math.cos(r), 0, 0])),
    scale: (x: number, y: number) => void (m = times(m, [x, 0, 0, y, 0, 0])),
    save: () => void saved.push(m),
    restore: () => void (m = saved.pop() ?? IDENTITY),
    beginPath: () => void (path = []),
    closePath: () => undefined,
    moveTo: (x: number, y: number) => void path.push(at(x, y)),
    lineTo: (x: number, y: number) => void path.push(at(x, y)),
    arc: (x: number, y: number, r: number) => void path.push(at(x - r, y - r), at(x + r, y - r), at(x - r, y + r), at(x + r, y + r)),
    stroke: () => path.length > 0 && ink(boxOf(path, (state.lineWidth * scale()) / 2 + glow())),
    fill: () => path.length > 0 && ink(boxOf(path, glow())),
    // With a source rectangle first, as a part of a picture is put: the last four give where it goes.
    drawImage: (_image: unknown, ...place: number[]) => {
      const [x, y, w, h] = place.length === 8 ? place.slice(4) : place;
      ink(boxOf([at(x!, y!), at(x! + w!, y!), at(x!, y! + h!), at(x! + w!, y! + h!)], glow()));
    },
    clearRect: (x: number, y: number, w: number, h: number) => void cleared.push(boxOf([at(x, y), at(x + w, y + h)], 0)),
  };
  const ctx = new Proxy(state, {
    get: (target, key) => (key in methods ? methods[key as keyof typeof methods] : (target as Record<string | symbol, unknown>)[key]),
    set: (target, key, value) => {
      (target as Record<string | symbol, unknown>)[key] = value;
      return true;
    },
  }) as unknown as CanvasRenderingContext2D;
  return {
    ctx,
    take() {
      const out = { inked, cleared };
      inked = [];
      cleared = [];
      return out;
    },
  };
}

/** Whether some box of `cover` holds `box` whole (to a hundredth of a pixel). */
export function covered(box: Box, cover: readonly Box[]): boolean {
  const e = 0.01;
  return cover.some((c) => c.left <= box.left + e && c.top <= box.top + e && c.right >= box.right - e && c.bottom >= box.bottom - e);
}
