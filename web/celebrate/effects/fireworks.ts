// Fireworks at New Year: bursts laid out once per animation, then placed by the elapsed share.
import { noise } from './noise';

export const FIREWORKS_MS = 6500;
/** The share of the animation one burst lasts. */
export const BURST_SHARE = 0.24;
export const FIREWORK_TONES = {
  dark: ['#f2c14b', '#ffffff', '#fde68a', '#93c5fd', '#f9a8d4'],
  light: ['#c4930f', '#a5760a', '#d29f1f', '#3b82f6', '#ec4899'],
} as const;

export interface Spark {
  readonly dx: number;
  readonly dy: number;
  readonly length: number;
  readonly radius: number;
}

export interface Crackle {
  readonly dx: number;
  readonly dy: number;
  readonly radius: number;
}

export interface Burst {
  readonly tone: number;
  readonly x: number;
  readonly y: number;
  readonly at: number;
  readonly reach: number;
  readonly sparks: readonly Spark[];
  readonly crackles: readonly Crackle[];
  readonly phase: number;
}

/** How many bursts a window of this width gets. */
export function fireworksFor(width: number): number {
  return width < 700 ? 10 : width < 1400 ? 12 : 14;
}

function toneOf(a: number): number {
  return a < 0.38 ? 0 : a < 0.62 ? 1 : a < 0.82 ? 2 : a < 0.91 ? 3 : 4;
}

export function fireworks(count: number, sparks = 14): Burst[] {
  return Array.from({ length: count }, (_, o) => {
    const sparkCount = Math.max(6, sparks - 3 + Math.floor(7 * noise(o, 28)));
    const start = 2 * Math.PI * noise(o, 29);
    return {
      tone: toneOf(noise(o, 20)),
      x: 0.08 + 0.84 * ((0.618034 * o + 0.15 * noise(o, 21)) % 1),
      y: 0.1 + 0.4 * noise(o, 22),
      at: (o / Math.max(1, count)) * 0.74 + 0.02 * noise(o, 23),
      reach: 0.07 + 0.15 * noise(o, 24),
      sparks: Array.from({ length: sparkCount }, (_, s) => {
        const a = start + (2 * Math.PI * s) / sparkCount + 0.3 * noise(o * 31 + s, 26);
        return { dx: Math.cos(a), dy: Math.sin(a), length: 0.55 + 0.45 * noise(o * 31 + s, 25), radius: 1.6 + 1.4 * noise(o * 31 + s, 27) };
      }),
      crackles: Array.from({ length: 4 }, (_, c) => {
        const a = 2 * Math.PI * noise(o * 17 + c, 30);
        const d = 1.02 + 0.2 * noise(o * 17 + c, 31);
        return { dx: Math.cos(a) * d, dy: Math.sin(a) * d, radius: 0.8 + 0.5 * noise(o * 17 + c, 32) };
      }),
      phase: 2 * Math.PI * noise(o, 33),
    };
  });
}

export interface BurstFrame {
  readonly opacity: number;
  readonly grow: number;
  readonly drop: number;
  readonly crackle: number;
}

/** A burst at share t of the animation, or null before it starts and after it has faded. */
export function burstAt(burst: Burst, t: number, height: number): BurstFrame | null {
  const s = (t - burst.at) / BURST_SHARE;
  if (s <= 0 || s >= 1) return null;
  const opacity = Math.min(1, s / 0.06) * Math.pow(1 - s, 1.4);
  return {
    opacity,
    grow: 1 - Math.pow(1 - s, 3),
    drop: 0.05 * s * s * height,
    crackle: s < 0.45 ? 0 : opacity * (0.5 + 0.5 * Math.sin(38 * s + burst.phase)),
  };
}
