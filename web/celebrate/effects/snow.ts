// Falling snow: where each flake is at a share of the animation.
import { noise } from './noise';

export const SNOWFALL_MS = 7000;
/** The last share of the animation over which the flakes fade out. */
export const SNOWFALL_FADE = 0.3;

/** A snow crystal's six arms, each a line from the centre to radius 1 with two side branches. */
export const CRYSTAL_ARMS: readonly (readonly [x1: number, y1: number, x2: number, y2: number])[] = Array.from({ length: 6 }, (_, arm) => {
  const a = (arm * Math.PI) / 3;
  const along = (r: number, turn: number): [number, number] => [Math.cos(a + turn) * r, Math.sin(a + turn) * r];
  const [bx, by] = along(0.6, 0);
  const branch = (side: number) => {
    const b = a + (side * Math.PI) / 4;
    return [bx, by, bx + Math.cos(b) * 0.32, by + Math.sin(b) * 0.32] as const;
  };
  return [[0, 0, ...along(1, 0)] as const, branch(1), branch(-1)];
}).flat();

export interface Flake {
  readonly crystal: boolean;
  readonly x: number;
  readonly delay: number;
  readonly radius: number;
  readonly fall: number;
  readonly reach: number;
  readonly sway: number;
  readonly sways: number;
  readonly phase: number;
  readonly alpha: number;
  readonly spin: number;
}

export function snowflakes(count: number): Flake[] {
  return Array.from({ length: count }, (_, i) => {
    const crystal = i % 7 === 3;
    const s = noise(i, 1);
    const delay = 0.4 * noise(i, 3);
    return {
      crystal,
      x: noise(i, 2),
      delay,
      radius: crystal ? 5 + 2.5 * s : 1.8 + 2.8 * s,
      fall: Math.min((0.5 + 0.45 * noise(i, 4)) * (crystal ? 1.25 : 1), 1 - delay),
      reach: 0.55 + 0.5 * noise(i, 5),
      sway: 8 + 22 * noise(i, 6),
      sways: 0.8 + 1.6 * noise(i, 7),
      phase: 2 * Math.PI * noise(i, 8),
      alpha: crystal ? 0.9 : 0.55 + 0.4 * s,
      spin: 1.4 * Math.PI * (noise(i, 9) - 0.5),
    };
  });
}

export interface FlakeFrame {
  readonly x: number;
  readonly y: number;
  readonly opacity: number;
  readonly rotation: number;
}

/** Where a flake is at share t of the animation, or null while it is not on screen. */
export function flakeAt(flake: Flake, t: number, width: number, height: number): FlakeFrame | null {
  const p = (t - flake.delay) / flake.fall;
  if (p <= 0 || p >= 1) return null;
  const fade = t > 1 - SNOWFALL_FADE ? Math.max(0, (1 - t) / SNOWFALL_FADE) : 1;
  return {
    x: flake.x * width + Math.sin(2 * Math.PI * p * flake.sways + flake.phase) * flake.sway,
    y: -2 * flake.radius + p * flake.reach * height,
    opacity: flake.alpha * Math.min(1, 5 * p) * Math.min(1, 4 * (1 - p)) * fade,
    rotation: flake.phase + p * flake.spin,
  };
}

/** How many flakes a window of this width gets. */
export function flakeCount(width: number): number {
  return Math.min(110, Math.max(36, Math.round(width / 18)));
}

/** The note's opacity: none outside the animation, rising over its first 6 % and fading over its last 30 %. */
export function snowNoteOpacity(t: number): number {
  if (t <= 0 || t >= 1) return 0;
  return Math.min(1, t / 0.06, (1 - t) / 0.3);
}
