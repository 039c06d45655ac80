// Drawing pieces the done pictures are made of. Every number goes through `n` so that a picture's
// text is the same on every engine, and every random choice through the scene's own generator.

export const SCENE_W = 1080;
export const SCENE_H = 1350;

export type Ink = 'light' | 'dark';

export interface Drawing {
  readonly defs: string;
  readonly body: string;
  readonly ink: Ink;
}

/** One picture being drawn: its generator, its gradient definitions and its shapes, in order. */
export interface Sketch {
  readonly rnd: () => number;
  defs: string[];
  body: string[];
  ids: number;
}

export function sketch(rnd: () => number): Sketch {
  return { rnd, defs: [], body: [], ids: 0 };
}

export function finish(s: Sketch, ink: Ink): Drawing {
  return { defs: s.defs.join(''), body: s.body.join(''), ink };
}

/** A number rounded to one decimal, as text. */
export function n(x: number): string {
  return String(Math.round(x * 10) / 10);
}

/** A random number between the two bounds. */
export function between(s: Sketch, lo: number, hi: number): number {
  return lo + (hi - lo) * s.rnd();
}

function newId(s: Sketch, kind: string): string {
  s.ids += 1;
  return `${kind}${s.ids}`;
}

type Stops = readonly (readonly [offset: number, colour: string, opacity?: number])[];

function stopsText(stops: Stops): string {
  return stops.map(([o, c, a]) => `<stop offset="${n(o)}" stop-color="${c}"${a === undefined ? '' : ` stop-opacity="${n(a)}"`}/>`).join('');
}

/** A top-to-bottom gradient; its id for `url(#…)`. */
export function vertical(s: Sketch, stops: Stops): string {
  const id = newId(s, 'v');
  s.defs.push(`<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1">${stopsText(stops)}</linearGradient>`);
  return id;
}

export function radial(s: Sketch, stops: Stops): string {
  const id = newId(s, 'r');
  s.defs.push(`<radialGradient id="${id}">${stopsText(stops)}</radialGradient>`);
  return id;
}

/** The sky: a gradient over the whole frame. */
export function sky(s: Sketch, stops: Stops): void {
  s.body.push(`<rect width="${SCENE_W}" height="${SCENE_H}" fill="url(#${vertical(s, stops)})"/>`);
}

/** A sun or moon: a disc with a soft glow around it. */
export function glowDisc(s: Sketch, x: number, y: number, r: number, colour: string, glow: string, glowScale = 3.2): void {
  const g = radial(s, [
    [0, glow, 0.55],
    [0.45, glow, 0.18],
    [1, glow, 0],
  ]);
  s.body.push(`<circle cx="${n(x)}" cy="${n(y)}" r="${n(r * glowScale)}" fill="url(#${g})"/>`);
  s.body.push(`<circle cx="${n(x)}" cy="${n(y)}" r="${n(r)}" fill="${colour}"/>`);
}

/** A crescent moon: a disc with a second one cut out of its side, and the glow around both. */
export function crescent(s: Sketch, x: number, y: number, r: number, colour: string): void {
  const id = newId(s, 'm');
  s.defs.push(`<mask id="${id}"><circle cx="${n(x)}" cy="${n(y)}" r="${n(r)}" fill="#fff"/><circle cx="${n(x + r * 0.42)}" cy="${n(y - r * 0.22)}" r="${n(r * 0.86)}" fill="#000"/></mask>`);
  const g = radial(s, [
    [0, colour, 0.3],
    [1, colour, 0],
  ]);
  s.body.push(`<circle cx="${n(x)}" cy="${n(y)}" r="${n(r * 2.6)}" fill="url(#${g})"/>`);
  s.body.push(`<circle cx="${n(x)}" cy="${n(y)}" r="${n(r)}" fill="${colour}" mask="url(#${id})"/>`);
}

/** Heights of a ridge across the width: a sum of sine waves of random phase. */
export function ridgeHeights(s: Sketch, base: number, amp: number, waves = 3, steps = 36): number[] {
  const parts = Array.from({ length: waves }, (_, i) => ({ f: (i + 1) * between(s, 0.8, 1.6), p: between(s, 0, Math.PI * 2), a: amp / (i + 1) }));
  return Array.from({ length: steps + 1 }, (_, k) => {
    const x = k / steps;
    return base + parts.reduce((sum, w) => sum + Math.sin(x * Math.PI * 2 * w.f + w.p) * w.a, 0);
  });
}

/** A filled band from a line of heights down to the bottom of the frame. */
export function band(s: Sketch, heights: readonly number[], fill: string, extra = ''): void {
  const step = SCENE_W / (heights.length - 1);
  const points = heights.map((y, k) => `${n(k * step)},${n(y)}`).join(' L');
  s.body.push(`<path d="M0,${SCENE_H} L${points} L${SCENE_W},${SCENE_H} Z" fill="${fill}"${extra}/>`);
}

/** A rolling ridge. */
export function ridge(s: Sketch, base: number, amp: number, fill: string, waves = 3): number[] {
  const heights = ridgeHeights(s, base, amp, waves);
  band(s, heights, fill);
  return heights;
}

/** A jagged mountain range: random peaks and valleys. */
export function peaks(s: Sketch, base: number, height: number, fill: string, count = 7, snow?: string): void {
  const pts: [number, number][] = [[0, base - between(s, 0, height * 0.4)]];
  for (let i = 1; i <= count * 2; i++) {
    const x = (i / (count * 2)) * SCENE_W + between(s, -20, 20);
    const up = i % 2 === 1;
    pts.push([x, up ? base - between(s, height * 0.55, height) : base - between(s, 0, height * 0.35)]);
  }
  pts.push([SCENE_W, base - between(s, 0, height * 0.4)]);
  s.body.push(`<path d="M0,${SCENE_H} L${pts.map(([x, y]) => `${n(x)},${n(y)}`).join(' L')} L${SCENE_W},${SCENE_H} Z" fill="${fill}"/>`);
  if (snow) {
    for (let i = 1; i < pts.length - 1; i += 2) {
      const [x, y] = pts[i]!;
      const drop = (base - y) * 0.22;
      s.body.push(
        `<path d="M${n(x)},${n(y)} L${n(x - drop * 0.8)},${n(y + drop)} L${n(x - drop * 0.2)},${n(y + drop * 0.75)} L${n(x + drop * 0.25)},${n(y + drop * 1.05)} L${n(x + drop * 0.8)},${n(y + drop)} Z" fill="${snow}"/>`,
      );
    }
  }
}

/** Stars over the upper part of the frame, a few of them brighter. */
export function stars(s: Sketch, count: number, bottom: number, colour = '#ffffff'): void {
  const dots: string[] = [];
  for (let i = 0; i < count; i++) {
    const r = s.rnd() < 0.08 ? between(s, 2, 3.2) : between(s, 0.8, 1.8);
    dots.push(`<circle cx="${n(between(s, 0, SCENE_W))}" cy="${n(between(s, 0, bottom))}" r="${n(r)}" opacity="${n(between(s, 0.4, 1))}"/>`);
  }
  s.body.push(`<g fill="${colour}">${dots.join('')}</g>`);
}

/** Soft clouds: rows of overlapping ellipses. */
export function clouds(s: Sketch, count: number, top: number, bottom: number, colour: string, opacity = 0.8): void {
  const parts: string[] = [];
  for (let i = 0; i < count; i++) {
    const x = between(s, -60, SCENE_W + 60);
    const y = between(s, top, bottom);
    const w = between(s, 90, 180);
    for (let k = 0; k < 4; k++) {
      parts.push(`<ellipse cx="${n(x + (k - 1.5) * w * 0.45)}" cy="${n(y - (k % 3 === 1 ? w * 0.18 : 0))}" rx="${n(w * 0.42)}" ry="${n(w * 0.24)}"/>`);
    }
  }
  s.body.push(`<g fill="${colour}" opacity="${n(opacity)}">${parts.join('')}</g>`);
}

/** A pine tree standing at (x, y). */
export function pine(x: number, y: number, h: number, fill: string): string {
  const w = h * 0.42;
  const tiers = [0, 0.3, 0.55].map(
    (k) => `M${n(x)},${n(y - h + k * h)} L${n(x - w * (0.55 + k * 0.6))},${n(y - h * 0.38 + k * h * 0.55)} L${n(x + w * (0.55 + k * 0.6))},${n(y - h * 0.38 + k * h * 0.55)} Z`,
  );
  return `<path d="${tiers.join(' ')} M${n(x - h * 0.04)},${n(y)} h${n(h * 0.08)} v${n(-h * 0.22)} h${n(-h * 0.08)} Z" fill="${fill}"/>`;
}

/** A row of pines along a line of heights. */
export function forestRow(s: Sketch, heights: readonly number[], count: number, size: number, fill: string): void {
  const step = SCENE_W / (heights.length - 1);
  const trees: string[] = [];
  for (let i = 0; i < count; i++) {
    const x = between(s, 0, SCENE_W);
    const y = heights[Math.min(heights.length - 1, Math.round(x / step))]! + 6;
    trees.push(pine(x, y, size * between(s, 0.7, 1.25), fill));
  }
  s.body.push(trees.join(''));
}

/** A round-topped tree. */
export function roundTree(x: number, y: number, h: number, leaves: string, trunk: string): string {
  return `<rect x="${n(x - h * 0.05)}" y="${n(y - h * 0.45)}" width="${n(h * 0.1)}" height="${n(h * 0.45)}" fill="${trunk}"/><circle cx="${n(x)}" cy="${n(y - h * 0.62)}" r="${n(h * 0.32)}" fill="${leaves}"/><circle cx="${n(x - h * 0.2)}" cy="${n(y - h * 0.5)}" r="${n(h * 0.22)}" fill="${leaves}"/><circle cx="${n(x + h * 0.2)}" cy="${n(y - h * 0.52)}" r="${n(h * 0.24)}" fill="${leaves}"/>`;
}

/** Water: a gradient band from `top` down with light streaks on it. */
export function water(s: Sketch, top: number, stops: Stops, streak: string, streaks = 26): void {
  s.body.push(`<rect y="${n(top)}" width="${SCENE_W}" height="${n(SCENE_H - top)}" fill="url(#${vertical(s, stops)})"/>`);
  const lines: string[] = [];
  for (let i = 0; i < streaks; i++) {
    const y = top + 12 + Math.pow(s.rnd(), 1.4) * (SCENE_H - top - 20);
    const w = between(s, 30, 140) * (0.5 + (y - top) / (SCENE_H - top));
    const x = between(s, -20, SCENE_W);
    lines.push(`<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(between(s, 2, 4))}" rx="2" opacity="${n(between(s, 0.2, 0.55))}"/>`);
  }
  s.body.push(`<g fill="${streak}">${lines.join('')}</g>`);
}

/** A glittering path on water under a light at x. */
export function lightPath(s: Sketch, x: number, top: number, colour: string): void {
  const lines: string[] = [];
  for (let i = 0; i < 18; i++) {
    const k = i / 18;
    const y = top + 10 + k * (SCENE_H - top) * 0.8;
    const w = 40 + k * 160 * between(s, 0.6, 1);
    lines.push(`<rect x="${n(x - w / 2 + between(s, -20, 20))}" y="${n(y)}" width="${n(w)}" height="${n(3 + k * 4)}" rx="3" opacity="${n(0.7 - k * 0.45)}"/>`);
  }
  s.body.push(`<g fill="${colour}">${lines.join('')}</g>`);
}

/** Falling snow: dots all over the frame. */
export function snowfall(s: Sketch, count: number, colour = '#ffffff'): void {
  const dots: string[] = [];
  for (let i = 0; i < count; i++) {
    dots.push(`<circle cx="${n(between(s, 0, SCENE_W))}" cy="${n(between(s, 0, SCENE_H))}" r="${n(between(s, 1.5, 5))}" opacity="${n(between(s, 0.45, 0.95))}"/>`);
  }
  s.body.push(`<g fill="${colour}">${dots.join('')}</g>`);
}

/** A firework burst: rays from a centre with dots at their ends. */
export function burst(s: Sketch, x: number, y: number, r: number, colour: string): void {
  const rays = 18 + Math.floor(s.rnd() * 8);
  const turn = s.rnd() * Math.PI * 2;
  const parts: string[] = [];
  for (let i = 0; i < rays; i++) {
    const a = turn + (i / rays) * Math.PI * 2;
    const len = r * between(s, 0.75, 1);
    const x1 = x + Math.cos(a) * len * 0.35;
    const y1 = y + Math.sin(a) * len * 0.35;
    const x2 = x + Math.cos(a) * len;
    const y2 = y + Math.sin(a) * len + len * 0.08;
    parts.push(`<path d="M${n(x1)},${n(y1)} L${n(x2)},${n(y2)}"/><circle cx="${n(x2)}" cy="${n(y2)}" r="3.5" stroke="none" fill="${colour}"/>`);
  }
  const g = radial(s, [
    [0, colour, 0.45],
    [1, colour, 0],
  ]);
  s.body.push(`<circle cx="${n(x)}" cy="${n(y)}" r="${n(r * 1.1)}" fill="url(#${g})"/>`);
  s.body.push(`<g stroke="${colour}" stroke-width="3" stroke-linecap="round" opacity="0.9">${parts.join('')}</g>`);
}

/** A house with a pitched roof and lit windows. */
export function house(x: number, y: number, w: number, wall: string, roof: string, light: string, snowRoof?: string): string {
  const h = w * 0.7;
  const roofPath = `M${n(x - w * 0.1)},${n(y - h)} L${n(x + w / 2)},${n(y - h - w * 0.5)} L${n(x + w * 1.1)},${n(y - h)} Z`;
  const win = w * 0.2;
  return (
    `<rect x="${n(x)}" y="${n(y - h)}" width="${n(w)}" height="${n(h)}" fill="${wall}"/>` +
    `<path d="${roofPath}" fill="${roof}"/>` +
    (snowRoof
      ? `<path d="M${n(x - w * 0.1)},${n(y - h)} L${n(x + w / 2)},${n(y - h - w * 0.5)} L${n(x + w * 1.1)},${n(y - h)} L${n(x + w * 0.95)},${n(y - h + 6)} L${n(x + w / 2)},${n(y - h - w * 0.38)} L${n(x + w * 0.05)},${n(y - h + 6)} Z" fill="${snowRoof}"/>`
      : '') +
    `<rect x="${n(x + w * 0.18)}" y="${n(y - h * 0.7)}" width="${n(win)}" height="${n(win)}" fill="${light}"/>` +
    `<rect x="${n(x + w * 0.62)}" y="${n(y - h * 0.7)}" width="${n(win)}" height="${n(win)}" fill="${light}"/>`
  );
}
