import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { root, useReactHost } from '../../../tests/kit/reactHost';
import type { DayRange } from './scheduleRange';
import { useWarmRanges } from './scheduleState';

useReactHost();

const RANGES: readonly DayRange[] = [
  { from: '2026-05-25', to: '2026-07-05' },
  { from: '2026-07-27', to: '2026-09-06' },
];

function Warmer({ warmers }: { readonly warmers: readonly ((range: DayRange) => void)[] }) {
  useWarmRanges(RANGES, warmers);
  return null;
}

/** The page's frames and idle moments, run by the test. */
let frames: (() => void)[] = [];
let idles: (() => void)[] = [];
const drawFrame = () => {
  const due = frames;
  frames = [];
  due.forEach((f) => f());
};

beforeEach(() => {
  vi.useFakeTimers();
  frames = [];
  idles = [];
  vi.spyOn(window, 'requestAnimationFrame').mockImplementation((f) => frames.push(() => f(0)));
  vi.spyOn(window, 'cancelAnimationFrame').mockImplementation((id) => void (frames[id - 1] = () => undefined));
});

afterEach(() => {
  // The warmer lets go while the stand-ins it cancels through are still in place.
  act(() => root.render(null));
  vi.useRealTimers();
  vi.restoreAllMocks();
  Reflect.deleteProperty(window, 'requestIdleCallback');
  Reflect.deleteProperty(window, 'cancelIdleCallback');
});

// After a frame: an idle moment where the page has them, else a task of its own.
describe.each([
  ['without idle callbacks', false],
  ['with idle callbacks', true],
])('useWarmRanges %s', (_name, withIdle) => {
  beforeEach(() => {
    if (!withIdle) return;
    Object.assign(window, {
      requestIdleCallback: (f: () => void) => idles.push(f),
      cancelIdleCallback: (id: number) => void (idles[id - 1] = () => undefined),
    });
  });
  const afterFrame = () => {
    if (withIdle) idles.splice(0).forEach((f) => f());
    else vi.runOnlyPendingTimers();
  };

  it('works nothing out before the frame that shows the page, then one range and warmer after each frame', () => {
    const done: string[] = [];
    const warmers = [(r: DayRange) => done.push(`tasks ${r.from}`), (r: DayRange) => done.push(`events ${r.from}`)];
    act(() => root.render(<Warmer warmers={warmers} />));
    afterFrame();
    expect(done).toEqual([]);
    const seen: number[] = [];
    for (let i = 0; i < 5; i++) {
      drawFrame();
      afterFrame();
      seen.push(done.length);
    }
    expect(seen).toEqual([1, 2, 3, 4, 4]);
    expect(done).toEqual(['tasks 2026-05-25', 'events 2026-05-25', 'tasks 2026-07-27', 'events 2026-07-27']);
  });

  it('stops when the page moves on, a frame or an idle moment already asked for included', () => {
    const warm = vi.fn();
    act(() => root.render(<Warmer warmers={[warm]} />));
    drawFrame();
    afterFrame();
    expect(warm).toHaveBeenCalledTimes(1);
    act(() => root.render(<Warmer warmers={[]} />));
    drawFrame();
    afterFrame();
    drawFrame();
    afterFrame();
    expect(warm).toHaveBeenCalledTimes(1);
  });
});
