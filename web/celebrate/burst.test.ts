import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { inkCanvas } from '../../tests/kit/inkCanvas';
import { burstConfetti, burstDuration, burstPieces, readyBursts, stepPieces } from './burst';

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

describe('the bursts share one canvas, put there ahead when a burst is awaited', () => {
  let frames: FrameRequestCallback[] = [];
  /** Elements put on the top layer, the last one on top; one taken off the page leaves it. */
  let topLayer: Element[] = [];
  const shown = () => topLayer.filter((e) => e.isConnected);
  const onPage = () => [...document.querySelectorAll('body > canvas')];
  /** Runs the frames asked for, one per 16.7 ms of the clock, until none is asked for or `ms` passed. */
  const playFor = (ms: number) => {
    const until = performance.now() + ms;
    while (frames.length > 0 && performance.now() < until) {
      vi.advanceTimersByTime(16.7);
      for (const frame of frames.splice(0)) frame(performance.now());
    }
  };

  beforeEach(() => {
    frames = [];
    topLayer = [];
    vi.useFakeTimers({ toFake: ['setTimeout', 'performance'] });
    vi.stubGlobal('requestAnimationFrame', (fn: FrameRequestCallback) => frames.push(fn));
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(() => inkCanvas().ctx as never);
    // The page's pop-up calls: showing one already shown is refused, hiding one not shown does nothing.
    const popover = HTMLElement.prototype as unknown as { showPopover: () => void; hidePopover: () => void };
    popover.showPopover = function (this: Element) {
      if (topLayer.includes(this)) throw new DOMException('already shown', 'InvalidStateError');
      topLayer.push(this);
    };
    popover.hidePopover = function (this: Element) {
      topLayer = topLayer.filter((e) => e !== this);
    };
  });
  afterEach(() => {
    playFor(10_000);
    vi.advanceTimersByTime(10_000);
    vi.useRealTimers();
    vi.restoreAllMocks();
    const popover = HTMLElement.prototype as unknown as Record<string, unknown>;
    delete popover.showPopover;
    delete popover.hidePopover;
  });

  it('an awaited burst draws on the canvas put there ahead, above a dialog opened meanwhile, and it goes after the burst', () => {
    readyBursts(2_000);
    const [readied] = onPage();
    expect(readied).toBeDefined();
    vi.advanceTimersByTime(1_200);
    const dialog = document.body.appendChild(document.createElement('dialog'));
    topLayer.push(dialog);
    burstConfetti(3, { x: 400, y: 300 });
    expect(onPage()).toEqual([readied]);
    expect(shown()).toEqual([dialog, readied]);
    playFor(burstDuration(3) + 100);
    expect(onPage()).toEqual([]);
    expect(shown()).toEqual([dialog]);
    dialog.remove();
  });

  it.each<[string, number, number]>([
    // what, how long it is awaited, when it goes (ms from the start)
    ['no burst comes', 1_500, 1_500],
    ['a short burst ends before the wait does', 2_500, 2_500],
    ['the burst outlasts the wait', 500, burstDuration(1)],
  ])('the canvas put there ahead stays until nothing plays or is awaited: %s', (_, wait, gone) => {
    const at = performance.now();
    readyBursts(wait);
    if (wait !== 1_500) burstConfetti(1, { x: 10, y: 10 });
    const goneAt = () => {
      while (onPage().length > 0) {
        if (frames.length > 0) playFor(16.7);
        else vi.advanceTimersByTime(16.7);
      }
      return performance.now() - at;
    };
    expect(goneAt()).toBeGreaterThanOrEqual(gone);
    expect(goneAt()).toBeLessThan(gone + 40);
  });

  it('overlapping bursts draw on one canvas, which goes with the last of them', () => {
    burstConfetti(3, { x: 400, y: 300 });
    playFor(1_500);
    burstConfetti(2.4, { x: 400, y: 300 });
    expect(onPage()).toHaveLength(1);
    playFor(burstDuration(3) - 1_500 + 50);
    expect(onPage()).toHaveLength(1);
    playFor(10_000);
    expect(onPage()).toEqual([]);
  });
});
