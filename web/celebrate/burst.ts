// Bursts of sparkles: a canvas over the whole window for a moment, never with reduced motion.
import { prefersReducedMotion } from '../shell';
import { clearDrawn, emptyBox, growBox, type DrawnBox } from './drawnBox';

const COLOURS = ['#fbbf24', '#ffffff', '#fde68a', '#fbbf24', '#93c5fd'] as const;
/** How recent a press must be for the burst to start where the pointer was. */
const PRESS_FRESH_MS = 2_000;
const FRAME_MS = 16.7;

let lastPress: { x: number; y: number; at: number } | null = null;
let watchingPresses = false;

function watchPresses(): void {
  if (watchingPresses || typeof window === 'undefined') return;
  watchingPresses = true;
  // In the capture phase, so a control that stops the event still leaves its place.
  window.addEventListener('pointerdown', (e) => (lastPress = { x: e.clientX, y: e.clientY, at: performance.now() }), { capture: true, passive: true });
}

export interface Piece {
  x: number;
  y: number;
  vx: number;
  vy: number;
  radius: number;
  star: boolean;
  colour: string;
  twinkle: number;
}

/** The pieces of a burst at an origin: more and faster the stronger it is. */
export function burstPieces(intensity: number, origin: { x: number; y: number }, random: () => number = Math.random): Piece[] {
  const count = Math.round(18 * intensity) + (intensity > 2 ? 90 : 0);
  const pieces: Piece[] = [];
  for (let i = 0; i < count; i++) {
    const angle = random() * Math.PI * 2;
    const speed = (2.2 + random() * 4.5) * (0.7 + 0.45 * intensity);
    pieces.push({
      x: origin.x,
      y: origin.y,
      vx: Math.cos(angle) * speed,
      vy: Math.sin(angle) * speed - 1.5 * intensity,
      radius: 1.6 + random() * (1.5 + intensity),
      star: i % 3 === 0,
      colour: COLOURS[i % COLOURS.length]!,
      twinkle: random() * Math.PI * 2,
    });
  }
  return pieces;
}

/** How long a burst lasts. */
export const burstDuration = (intensity: number) => 700 + 450 * intensity;

/** One frame's movement: gravity, drag and the twinkle, scaled to the time since the last frame. */
export function stepPieces(pieces: Piece[], frameMs: number): void {
  const s = Math.min(2, frameMs / FRAME_MS);
  for (const p of pieces) {
    p.vy += 0.12 * s;
    p.vx *= 0.97;
    p.vy *= 0.97;
    p.x += p.vx * s;
    p.y += p.vy * s;
    p.twinkle += 0.3 * s;
  }
}

function drawStar(ctx: CanvasRenderingContext2D, x: number, y: number, outer: number): void {
  const inner = outer * 0.32;
  ctx.beginPath();
  for (let k = 0; k < 16; k++) {
    const r = k % 2 === 0 ? outer : inner;
    const a = (k * Math.PI) / 8 - Math.PI / 2;
    ctx.lineTo(x + Math.cos(a) * r, y + Math.sin(a) * r);
  }
  ctx.closePath();
  ctx.fill();
}

/**
 * The radius, in device pixels, a piece's picture is drawn at once; pieces are scaled from it. About
 * the largest piece of the strongest burst (6 px) on a screen of twice the density, so none is blown up.
 */
const SPRITE_RADIUS = 12;
/** Half a picture's side in radii: the star's tips (1.9) and its glow (blur 3, reaching 1.5 times that). */
const SPRITE_REACH = 6.5;

/**
 * A piece's picture with its glow, drawn once per colour and shape: blurring the glow of every
 * piece on every frame costs more than a frame has with software rendering.
 */
function pieceSprite(colour: string, star: boolean): HTMLCanvasElement | null {
  const side = Math.ceil(2 * SPRITE_REACH * SPRITE_RADIUS);
  const sprite = document.createElement('canvas');
  sprite.width = side;
  sprite.height = side;
  const ctx = sprite.getContext('2d');
  if (!ctx) return null;
  ctx.fillStyle = colour;
  ctx.shadowColor = colour;
  ctx.shadowBlur = 3 * SPRITE_RADIUS;
  if (star) drawStar(ctx, side / 2, side / 2, 1.9 * SPRITE_RADIUS);
  else {
    ctx.beginPath();
    ctx.arc(side / 2, side / 2, SPRITE_RADIUS, 0, Math.PI * 2);
    ctx.fill();
  }
  return sprite;
}

/** Each piece's picture, in the pieces' order (several pieces share one). */
function spritesOf(pieces: readonly Piece[]): (HTMLCanvasElement | null)[] {
  const made = new Map<string, HTMLCanvasElement | null>();
  return pieces.map((p) => {
    const key = `${p.colour}${p.star ? '*' : 'o'}`;
    if (!made.has(key)) made.set(key, pieceSprite(p.colour, p.star));
    return made.get(key)!;
  });
}

function drawPieces(ctx: CanvasRenderingContext2D, pieces: readonly Piece[], sprites: readonly (HTMLCanvasElement | null)[], remaining: number, drawn: DrawnBox): void {
  const fade = Math.min(1, Math.max(0, 1.6 * remaining));
  for (let i = 0; i < pieces.length; i++) {
    const p = pieces[i]!;
    const sprite = sprites[i];
    if (!sprite) continue;
    const half = SPRITE_REACH * p.radius;
    ctx.globalAlpha = fade * (0.65 + 0.35 * Math.sin(p.twinkle));
    ctx.drawImage(sprite, p.x - half, p.y - half, 2 * half, 2 * half);
    growBox(drawn, p.x, p.y, half);
  }
}

function originOf(given?: { x: number; y: number }): { x: number; y: number } {
  if (given) return given;
  if (lastPress && performance.now() - lastPress.at < PRESS_FRESH_MS) return { x: lastPress.x, y: lastPress.y };
  return { x: window.innerWidth / 2, y: window.innerHeight * 0.6 };
}

/** Where the bursts' canvas goes: on the top layer as a manual pop-up when the page can, else on top of all. */
function mount(canvas: HTMLCanvasElement): void {
  canvas.setAttribute('aria-hidden', 'true');
  Object.assign(canvas.style, {
    position: 'fixed',
    inset: '0',
    width: '100vw',
    height: '100vh',
    pointerEvents: 'none',
    zIndex: '2147483647',
    border: '0',
    padding: '0',
    margin: '0',
    background: 'transparent',
    maxWidth: 'none',
    maxHeight: 'none',
    overflow: 'visible',
    // A layer of its own: a frame then repaints the canvas alone, not the page under it.
    willChange: 'transform',
  });
  document.body.appendChild(canvas);
  if ('showPopover' in canvas) {
    try {
      canvas.setAttribute('popover', 'manual');
      canvas.showPopover();
    } catch {
      canvas.removeAttribute('popover');
    }
  }
}

/** Back on top of the top layer, above a dialog opened since the canvas was put there. */
function raise(canvas: HTMLCanvasElement): void {
  if (!canvas.hasAttribute('popover') || !('showPopover' in canvas)) return;
  try {
    canvas.hidePopover();
    canvas.showPopover();
  } catch {
    // Left where it is: still above the page.
  }
}

interface Burst {
  readonly pieces: Piece[];
  readonly sprites: readonly (HTMLCanvasElement | null)[];
  readonly start: number;
  readonly duration: number;
  last: number;
}

/**
 * The one canvas every burst in play draws on. Putting a canvas on the page costs the frame that
 * shows it several times a frame's time with software rendering, whatever its size; drawing on one
 * already there costs little. So a burst known ahead has the canvas put there beforehand, and bursts
 * that overlap share it. It goes once nothing plays and nothing is awaited.
 */
interface Stage {
  readonly canvas: HTMLCanvasElement;
  readonly ctx: CanvasRenderingContext2D;
  readonly bursts: Burst[];
  readonly drawn: DrawnBox;
  /** Until when a burst is awaited (performance.now() time); another burst meanwhile leaves it awaited. */
  heldUntil: number;
  playing: boolean;
}

let stage: Stage | null = null;

/** The canvas's size in device pixels for the window as it is now. */
function sizeTo(canvas: HTMLCanvasElement, ctx: CanvasRenderingContext2D): void {
  const ratio = Math.min(2, window.devicePixelRatio || 1);
  const width = Math.round(window.innerWidth * ratio);
  const height = Math.round(window.innerHeight * ratio);
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  // Set again even when the size stays: resizing a canvas resets its transform.
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
}

function openStage(): Stage | null {
  if (stage) {
    // Between bursts the window may have changed; while one plays, its pieces keep their canvas.
    if (!stage.playing) sizeTo(stage.canvas, stage.ctx);
    return stage;
  }
  const canvas = document.createElement('canvas');
  const ctx = canvas.getContext('2d');
  if (!ctx) return null;
  sizeTo(canvas, ctx);
  mount(canvas);
  stage = { canvas, ctx, bursts: [], drawn: emptyBox(), heldUntil: 0, playing: false };
  return stage;
}

function closeIfIdle(s: Stage): void {
  if (stage !== s || s.playing || performance.now() < s.heldUntil) return;
  s.canvas.remove();
  stage = null;
}

function play(s: Stage): void {
  s.playing = true;
  const frame = (now: number) => {
    clearDrawn(s.ctx, s.drawn);
    for (let i = s.bursts.length - 1; i >= 0; i--) if (now - s.bursts[i]!.start >= s.bursts[i]!.duration) s.bursts.splice(i, 1);
    for (const b of s.bursts) {
      stepPieces(b.pieces, now - b.last);
      b.last = now;
      drawPieces(s.ctx, b.pieces, b.sprites, 1 - (now - b.start) / b.duration, s.drawn);
    }
    if (s.bursts.length > 0) return void requestAnimationFrame(frame);
    s.playing = false;
    closeIfIdle(s);
  };
  requestAnimationFrame(frame);
}

/**
 * Puts the bursts' canvas on the page ahead of a burst due within `ms`, so the burst's first frame
 * does not pay for it; it goes by itself if no burst comes. Nothing with reduced motion.
 */
export function readyBursts(ms: number): void {
  if (prefersReducedMotion() || typeof document === 'undefined') return;
  const s = openStage();
  if (!s) return;
  s.heldUntil = Math.max(s.heldUntil, performance.now() + ms);
  setTimeout(() => closeIfIdle(s), ms);
}

/** A burst of sparkles from the origin, the last press or the lower middle of the window. */
export function burstConfetti(intensity: number, origin?: { x: number; y: number }): void {
  watchPresses();
  if (prefersReducedMotion() || typeof document === 'undefined') return;
  const fresh = stage === null;
  const s = openStage();
  if (!s) return;
  if (!fresh) raise(s.canvas);
  const pieces = burstPieces(intensity, originOf(origin));
  const sprites = spritesOf(pieces);
  const start = performance.now();
  s.bursts.push({ pieces, sprites, start, duration: burstDuration(intensity), last: start });
  if (!s.playing) play(s);
}

/** Starts noting where the pointer was pressed, for bursts that follow a click. */
export function watchPointerPresses(): void {
  watchPresses();
}
