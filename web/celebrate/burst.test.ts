import { afterEach, describe, expect, it, vi } from 'vitest';
import { burstConfetti, burstDuration, burstPieces, stepPieces } from './burst';

const fixed = () => 0.5;

describe('a burst of sparkles', () => {
  it.each<[number, number, number]>([
    // intensity, pieces, ms
    [1, 18, 1_150],
    [1.4, 25, 1_330],
    [2.2, 40 + 90, 1_690],
    [3, 54 + 90, 2_050],
  ])('of intensity %d has %d pieces for %d ms', (intensity, count, ms) => {
    const pieces = burstPieces(intensity, { x: 0, y: 0 }, fixed);
    expect(pieces).toHaveLength(count);
    expect(pieces.filter((p) => p.star)).toHaveLength(Math.ceil(count / 3));
    expect(burstDuration(intensity)).toBe(ms);
  });

  it('falls, slows and moves no further on a long frame than on two short ones', () => {
    const [a] = burstPieces(1, { x: 100, y: 100 }, fixed);
    const [b] = burstPieces(1, { x: 100, y: 100 }, fixed);
    stepPieces([a!], 1_000);
    stepPieces([b!], 33.4);
    expect(a).toEqual(b);
    expect(a!.vy).toBeGreaterThan(burstPieces(1, { x: 0, y: 0 }, fixed)[0]!.vy);
  });

  afterEach(() => vi.unstubAllGlobals());

  it.each([
    [true, false],
    [false, true],
  ])('with reduced motion %s, makes a canvas: %s', (reduce, made) => {
    vi.stubGlobal('matchMedia', (query: string) => ({ matches: reduce && query.includes('reduce'), media: query }));
    const create = vi.spyOn(document, 'createElement');
    burstConfetti(3);
    expect(create.mock.calls.some(([tag]) => tag === 'canvas')).toBe(made);
    create.mockRestore();
  });
});
