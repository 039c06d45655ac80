// Drawing one frame of snow or fireworks on a canvas. Positions come from the pure functions; only
// colours and strokes are decided here.
import { clearDrawn, emptyBox, growBox, type DrawnBox } from '../drawnBox';
import { FIREWORK_TONES, burstAt, type Burst } from './fireworks';
import { CRYSTAL_ARMS, flakeAt, type Flake } from './snow';

export type Mode = 'light' | 'dark';

/** What a show keeps between its frames on one canvas: the part drawn last and each flake's picture per theme. */
export interface ShowCanvas {
  readonly ctx: CanvasRenderingContext2D;
  /** Device pixels per CSS pixel, which the context's transform already holds. */
  readonly ratio: number;
  readonly drawn: DrawnBox;
  readonly flakes: Record<Mode, (HTMLCanvasElement | null | undefined)[]>;
  /** The canvas each firework spark is drawn on before its glow, made at the first spark. */
  readonly spark: { pad?: SparkPad | null };
}

interface SparkPad {
  readonly canvas: HTMLCanvasElement;
  readonly ctx: CanvasRenderingContext2D;
}

export function showCanvas(ctx: CanvasRenderingContext2D, ratio: number): ShowCanvas {
  return { ctx, ratio, drawn: emptyBox(), flakes: { light: [], dark: [] }, spark: {} };
}

/** Half the side of a flake's picture: a crystal's arms and their stroke, or a dot with its shadow and outline. */
const flakeReach = (flake: Flake) => flake.radius + (flake.crystal ? 1.5 : 4);

/**
 * A flake drawn once with its shadow and outline: blurring every flake's shadow on every frame
 * costs more than a frame has with software rendering. Null without a drawing surface.
 */
function flakePicture(flake: Flake, mode: Mode, ratio: number): HTMLCanvasElement | null {
  const dark = mode === 'dark';
  const reach = flakeReach(flake);
  const picture = document.createElement('canvas');
  picture.width = Math.ceil(2 * reach * ratio);
  picture.height = picture.width;
  const ctx = picture.getContext('2d');
  if (!ctx) return null;
  ctx.setTransform(ratio, 0, 0, ratio, reach * ratio, reach * ratio);
  ctx.lineCap = 'round';
  if (flake.crystal) {
    ctx.scale(flake.radius, flake.radius);
    ctx.lineWidth = 1.3 / flake.radius;
    ctx.strokeStyle = dark ? 'rgb(226, 232, 240)' : 'rgb(112, 136, 170)';
    ctx.beginPath();
    for (const [x1, y1, x2, y2] of CRYSTAL_ARMS) {
      ctx.moveTo(x1, y1);
      ctx.lineTo(x2, y2);
    }
    ctx.stroke();
    return picture;
  }
  ctx.beginPath();
  ctx.arc(0, 0, flake.radius, 0, Math.PI * 2);
  ctx.fillStyle = dark ? 'rgb(226, 232, 240)' : 'rgb(184, 198, 218)';
  if (!dark) {
    ctx.shadowColor = 'rgba(51, 65, 85, 0.35)';
    ctx.shadowBlur = 2;
  }
  ctx.fill();
  if (!dark) {
    ctx.shadowBlur = 0;
    ctx.lineWidth = 0.8;
    ctx.strokeStyle = 'rgba(100, 116, 139, 0.55)';
    ctx.stroke();
  }
  return picture;
}

export function paintSnow(show: ShowCanvas, flakes: readonly Flake[], t: number, width: number, height: number, mode: Mode): void {
  const { ctx, drawn } = show;
  const pictures = show.flakes[mode];
  clearDrawn(ctx, drawn);
  for (let i = 0; i < flakes.length; i++) {
    const flake = flakes[i]!;
    const at = flakeAt(flake, t, width, height);
    if (!at) continue;
    const picture = (pictures[i] ??= flakePicture(flake, mode, show.ratio));
    if (!picture) continue;
    const reach = flakeReach(flake);
    ctx.globalAlpha = mode === 'dark' ? at.opacity * 0.85 : at.opacity;
    if (flake.crystal) {
      ctx.save();
      ctx.translate(at.x, at.y);
      ctx.rotate(at.rotation);
      ctx.drawImage(picture, -reach, -reach, 2 * reach, 2 * reach);
      ctx.restore();
    } else ctx.drawImage(picture, at.x - reach, at.y - reach, 2 * reach, 2 * reach);
    // A turned picture reaches out to its corners.
    growBox(drawn, at.x, at.y, flake.crystal ? reach * Math.SQRT2 : reach);
  }
  ctx.globalAlpha = 1;
}

/** How far a spark's glow reaches past its stroke, in CSS pixels (a blur of 6 spreads about 9 device pixels). */
const GLOW_REACH = 10;

/** A canvas of at least `width` × `height` device pixels to draw one spark on; null without a drawing surface. */
function sparkPad(show: ShowCanvas, width: number, height: number): SparkPad | null {
  if (show.spark.pad === undefined) {
    const canvas = document.createElement('canvas');
    const ctx = canvas.getContext('2d');
    show.spark.pad = ctx && { canvas, ctx };
  }
  const pad = show.spark.pad;
  // Grown, never shrunk, during a show: every new size is a new allocation.
  if (pad && (pad.canvas.width < width || pad.canvas.height < height)) {
    pad.canvas.width = Math.max(pad.canvas.width, width);
    pad.canvas.height = Math.max(pad.canvas.height, height);
  }
  return pad;
}

/**
 * Each spark's trail and head are drawn sharp on a canvas of their own and put on the show's
 * canvas with the glow: one blur a spark instead of one for each of its seven strokes, the same
 * picture at about two thirds of a frame's work with software rendering. A burst's sparks together
 * would be one blur over the whole burst's box, which costs more than the strokes' small ones.
 */
export function paintFireworks(show: ShowCanvas, bursts: readonly Burst[], t: number, width: number, height: number, mode: Mode): void {
  const { ctx, drawn, ratio } = show;
  const tones = FIREWORK_TONES[mode];
  const v = Math.min(width, height);
  clearDrawn(ctx, drawn);
  ctx.lineCap = 'round';
  ctx.shadowBlur = 6;
  for (const burst of bursts) {
    const at = burstAt(burst, t, height);
    if (!at) continue;
    const colour = tones[burst.tone]!;
    ctx.fillStyle = colour;
    ctx.shadowColor = colour;
    const cx = burst.x * width;
    const cy = burst.y * height + at.drop;
    const R = burst.reach * v;
    // A spark's point at share q of the reach, sagging as it goes.
    const pointX = (dx: number, q: number) => cx + dx * R * q;
    const pointY = (dy: number, q: number) => cy + dy * R * q + 0.3 * R * q * q;
    const from = Math.max(0.3, at.grow - 0.5);
    for (const spark of burst.sparks) {
      const dx = spark.dx * spark.length;
      const dy = spark.dy * spark.length;
      // The trail's seven points; its sag can take the middle ones past both ends.
      const xs: number[] = [];
      const ys: number[] = [];
      for (let k = 0; k <= 6; k++) {
        const q = from + ((at.grow - from) * k) / 6;
        xs.push(pointX(dx, q));
        ys.push(pointY(dy, q));
      }
      // The spark's box, widened past its widest stroke and its head, on whole device pixels so
      // that its picture lands on the show's canvas pixel for pixel.
      const margin = spark.radius + 1;
      const left = Math.floor((Math.min(...xs) - margin) * ratio) / ratio;
      const top = Math.floor((Math.min(...ys) - margin) * ratio) / ratio;
      const w = Math.ceil((Math.max(...xs) + margin - left) * ratio);
      const h = Math.ceil((Math.max(...ys) + margin - top) * ratio);
      const pad = sparkPad(show, w, h);
      // Without a canvas of its own the spark is drawn on the show's, each stroke with its glow.
      const pen = pad?.ctx ?? ctx;
      if (pad) {
        pen.setTransform(1, 0, 0, 1, 0, 0);
        pen.clearRect(0, 0, w, h);
        pen.setTransform(ratio, 0, 0, ratio, -left * ratio, -top * ratio);
        pen.lineCap = 'round';
        pen.fillStyle = colour;
      }
      pen.strokeStyle = colour;
      for (let k = 1; k <= 6; k++) {
        pen.globalAlpha = at.opacity * (0.15 + (0.85 * k) / 6);
        pen.lineWidth = spark.radius * (0.35 + (0.55 * k) / 6);
        pen.beginPath();
        pen.moveTo(xs[k - 1]!, ys[k - 1]!);
        pen.lineTo(xs[k]!, ys[k]!);
        pen.stroke();
      }
      pen.beginPath();
      pen.arc(xs[6]!, ys[6]!, spark.radius * 0.75, 0, Math.PI * 2);
      pen.fill();
      if (pad) {
        ctx.globalAlpha = 1;
        ctx.drawImage(pad.canvas, 0, 0, w, h, left, top, w / ratio, h / ratio);
      }
      growBox(drawn, left, top, GLOW_REACH);
      growBox(drawn, left + w / ratio, top + h / ratio, GLOW_REACH);
    }
    if (at.crackle > 0) {
      ctx.globalAlpha = at.crackle;
      for (const c of burst.crackles) {
        const x = pointX(c.dx, at.grow);
        const y = pointY(c.dy, at.grow);
        growBox(drawn, x, y, c.radius + GLOW_REACH);
        ctx.beginPath();
        ctx.arc(x, y, c.radius, 0, Math.PI * 2);
        ctx.fill();
      }
    }
  }
  ctx.globalAlpha = 1;
  ctx.shadowBlur = 0;
}
