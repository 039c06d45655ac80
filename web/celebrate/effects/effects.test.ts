// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { BURST_SHARE, burstAt, fireworks, fireworksFor } from './fireworks';
import { noise } from './noise';
import { CRYSTAL_ARMS, flakeAt, flakeCount, snowNoteOpacity, snowflakes } from './snow';

describe('snow', () => {
  it('sizes the fall to the window', () => {
    expect([300, 648, 1000, 1280, 1990, 2560].map(flakeCount)).toEqual([36, 36, 56, 71, 110, 110]);
  });

  it('makes every seventh flake from the fourth a crystal and keeps each fall inside the animation', () => {
    const flakes = snowflakes(110);
    expect(flakes.filter((f) => f.crystal).length).toBe(16);
    expect(flakes[3]!.crystal && flakes[10]!.crystal && !flakes[4]!.crystal).toBe(true);
    for (const f of flakes) {
      expect(f.delay + f.fall).toBeLessThanOrEqual(1 + 1e-12);
      expect(f.radius).toBeGreaterThanOrEqual(f.crystal ? 5 : 1.8);
      expect(f.radius).toBeLessThanOrEqual(f.crystal ? 7.5 : 4.6);
    }
  });

  it('places a flake only inside its fall, fading in, out and at the end', () => {
    const [f] = snowflakes(1) as [ReturnType<typeof snowflakes>[number]];
    const p = (t: number) => (t - f.delay) / f.fall;
    expect(flakeAt(f, f.delay, 1000, 800)).toBeNull();
    expect(flakeAt(f, f.delay + f.fall, 1000, 800)).toBeNull();
    const t = f.delay + f.fall * 0.5;
    const mid = flakeAt(f, t, 1000, 800)!;
    expect(mid.y).toBeCloseTo(-2 * f.radius + p(t) * f.reach * 800, 9);
    expect(mid.x).toBeCloseTo(f.x * 1000 + Math.sin(2 * Math.PI * p(t) * f.sways + f.phase) * f.sway, 9);
    const fade = t > 0.7 ? (1 - t) / 0.3 : 1;
    expect(mid.opacity).toBeCloseTo(f.alpha * fade, 9);
    // Just after it starts: a fifth of the way in it is at full strength.
    const early = flakeAt(f, f.delay + f.fall * 0.1, 1000, 800)!;
    expect(early.opacity).toBeCloseTo(f.alpha * 0.5 * (f.delay + f.fall * 0.1 > 0.7 ? (1 - (f.delay + f.fall * 0.1)) / 0.3 : 1), 9);
  });

  it('has six arms, each with two branches, of length 1 and 0.32', () => {
    expect(CRYSTAL_ARMS).toHaveLength(18);
    const lengths = CRYSTAL_ARMS.map(([x1, y1, x2, y2]) => Math.hypot(x2 - x1, y2 - y1).toFixed(2));
    expect(lengths.filter((l) => l === '1.00')).toHaveLength(6);
    expect(lengths.filter((l) => l === '0.32')).toHaveLength(12);
  });

  it('shows the note only during the animation, rising and fading', () => {
    expect([0, 0.03, 0.06, 0.5, 0.85, 1].map((t) => Number(snowNoteOpacity(t).toFixed(3)))).toEqual([0, 0.5, 1, 1, 0.5, 0]);
  });
});

describe('fireworks', () => {
  it('sizes the show to the window', () => {
    expect([699, 700, 1399, 1400].map(fireworksFor)).toEqual([10, 12, 12, 14]);
  });

  it('lays out bursts within the window and the animation', () => {
    const bursts = fireworks(14);
    expect(bursts).toHaveLength(14);
    for (const b of bursts) {
      expect(b.x).toBeGreaterThanOrEqual(0.08);
      expect(b.x).toBeLessThan(0.92);
      expect(b.at + BURST_SHARE).toBeLessThanOrEqual(1);
      expect(b.sparks.length).toBeGreaterThanOrEqual(11);
      expect(b.sparks.length).toBeLessThanOrEqual(17);
      expect(b.crackles).toHaveLength(4);
    }
    expect(fireworks(3, 4).every((b) => b.sparks.length >= 6)).toBe(true);
    expect(fireworks(1)[0]!.at).toBeCloseTo(0.02 * noise(0, 23), 12);
  });

  it('shows a burst only during its share, crackling in its second half', () => {
    const [b] = fireworks(12) as [ReturnType<typeof fireworks>[number]];
    expect(burstAt(b, b.at, 800)).toBeNull();
    expect(burstAt(b, b.at + BURST_SHARE, 800)).toBeNull();
    const early = burstAt(b, b.at + BURST_SHARE * 0.03, 800)!;
    expect(early.opacity).toBeCloseTo(0.5 * Math.pow(0.97, 1.4), 9);
    expect(early.crackle).toBe(0);
    const late = burstAt(b, b.at + BURST_SHARE * 0.5, 800)!;
    expect(late.grow).toBeCloseTo(0.875, 9);
    expect(late.drop).toBeCloseTo(0.05 * 0.25 * 800, 9);
    expect(late.crackle).toBeCloseTo(late.opacity * (0.5 + 0.5 * Math.sin(19 + b.phase)), 9);
  });
});
