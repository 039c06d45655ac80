// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { createDragEngine, edgeStep, minutesAt, TOUCH_HOLD_MS, type DragEnv, type DragOptions, type DropHit, type DropTarget, type ScrollBox } from './dragEngine';

/** A page of 40 px rows "before:r0".."before:r9" from y = 0, with frames and timers run by hand. */
function harness(options: { box?: ScrollBox; hit?: (x: number, y: number) => DropHit | null; accepts?: DragOptions['accepts'] } = {}) {
  const frames: (() => void)[] = [];
  const timers: { at: number; run: () => void }[] = [];
  let clock = 0;
  const drops: { id: string; target: DropTarget; copy: boolean }[] = [];
  const marks = new Set<string>();
  const env: DragEnv = {
    hitAt: options.hit ?? ((_x, y) => (y >= 0 && y < 400 ? { target: `before:r${Math.floor(y / 40)}` } : null)),
    scrollBoxAt: () => options.box ?? null,
    frame(run) {
      frames.push(run);
      return () => frames.splice(frames.indexOf(run) >>> 0, 1);
    },
    timer(run, ms) {
      const t = { at: clock + ms, run };
      timers.push(t);
      return () => timers.splice(timers.indexOf(t) >>> 0, 1);
    },
    show: vi.fn(),
    mark: (name, on) => (on ? marks.add(name) : marks.delete(name)),
    block: vi.fn(),
    vibrate: vi.fn(),
    swallowNextClick: vi.fn(),
  };
  const engine = createDragEngine(env, () => ({ hourPx: 60, snapMin: 15, accepts: options.accepts, onDrop: (id, target, copy) => drops.push({ id, target, copy }) }));
  return {
    env,
    engine,
    drops,
    marks,
    frame: () => frames.splice(0).forEach((run) => run()),
    wait(ms: number) {
      clock += ms;
      for (const t of timers.filter((t) => t.at <= clock)) {
        timers.splice(timers.indexOf(t), 1);
        t.run();
      }
    },
  };
}

const at = (x: number, y: number, copy = false) => ({ x, y, copy });

describe('a mouse drag', () => {
  it('is a click, not a drop, when the pointer moved no more than 4 px', () => {
    const h = harness();
    h.engine.press('t1', 'Task', at(10, 10), false);
    h.engine.move(at(13, 14));
    h.engine.release(at(13, 14));
    expect(h.drops).toEqual([]);
    expect(h.env.swallowNextClick).not.toHaveBeenCalled();
  });

  it('drops on the target under the pointer, swallows the click, and carries the copy key from any moment', () => {
    const h = harness();
    h.engine.press('t1', 'Task', at(10, 10), false);
    h.engine.move(at(10, 16));
    expect(h.marks.has('is-dragging-task')).toBe(true);
    h.engine.move(at(10, 130, true));
    h.engine.release(at(10, 130));
    expect(h.drops).toEqual([{ id: 't1', target: { target: 'before:r3', key: 'before:r3', x: 10, y: 130 }, copy: true }]);
    expect(h.env.swallowNextClick).toHaveBeenCalledOnce();
    expect(h.marks.has('is-dragging-task')).toBe(false);
  });

  it('drops nothing after Escape, nor when released off every target, nor when the pointer is taken away', () => {
    for (const finish of [
      (h: ReturnType<typeof harness>) => (h.engine.escape(), h.engine.release(at(10, 130))),
      (h: ReturnType<typeof harness>) => h.engine.release(at(10, 900)),
      (h: ReturnType<typeof harness>) => h.engine.abort(),
    ]) {
      const h = harness();
      h.engine.press('t1', 'Task', at(10, 10), false);
      h.engine.move(at(10, 130));
      finish(h);
      expect(h.drops).toEqual([]);
      expect(h.engine.busy).toBe(false);
    }
  });

  it('reads a time target as snapped minutes of the day', () => {
    const h = harness({ hit: () => ({ target: 'day:2026-03-04', time: { top: 100 } }) });
    h.engine.press('t1', 'Task', at(10, 100), false);
    h.engine.move(at(10, 100 + 60 * 9 + 20));
    h.engine.release(at(10, 100 + 60 * 9 + 20));
    expect(h.drops[0]!.target).toMatchObject({ minutes: 555, key: 'day:2026-03-04:555' });
  });

  it('neither shows nor drops on a target that refuses the drag', () => {
    const h = harness({ accepts: (id, target) => target !== 'before:r3' || id === 'mine' });
    h.engine.press('t1', 'Task', at(10, 10), false);
    h.engine.move(at(10, 130));
    expect(h.env.show).toHaveBeenLastCalledWith(expect.objectContaining({ id: 't1', active: true }), null);
    h.engine.move(at(10, 170));
    expect(h.env.show).toHaveBeenLastCalledWith(expect.objectContaining({ id: 't1' }), 'before:r4');
    h.engine.release(at(10, 130));
    expect(h.drops).toEqual([]);
    h.engine.press('mine', 'Mine', at(10, 10), false);
    h.engine.move(at(10, 130));
    h.engine.release(at(10, 130));
    expect(h.drops.map((d) => d.target.target)).toEqual(['before:r3']);
  });
});

describe('a touch drag', () => {
  it('starts after a hold, then drops once moved', () => {
    const h = harness();
    h.engine.press('t1', 'Task', at(10, 10), true);
    h.engine.move(at(12, 14));
    h.wait(TOUCH_HOLD_MS);
    expect(h.env.vibrate).toHaveBeenCalledOnce();
    expect(h.env.block).toHaveBeenCalledWith(true);
    h.engine.move(at(12, 90));
    h.engine.release(at(12, 90));
    expect(h.drops.map((d) => d.target.target)).toEqual(['before:r2']);
    h.wait(400);
    expect(h.env.block).toHaveBeenLastCalledWith(false);
  });

  it('is a scroll when the finger moves more than 8 px before the hold ends', () => {
    const h = harness();
    h.engine.press('t1', 'Task', at(10, 10), true);
    h.engine.move(at(10, 19));
    h.wait(TOUCH_HOLD_MS);
    h.engine.release(at(10, 90));
    expect(h.drops).toEqual([]);
    expect(h.env.vibrate).not.toHaveBeenCalled();
  });

  it('drops nothing when released where it became active', () => {
    const h = harness();
    h.engine.press('t1', 'Task', at(10, 10), true);
    h.wait(TOUCH_HOLD_MS);
    h.engine.release(at(12, 12));
    expect(h.drops).toEqual([]);
  });
});

describe('edge scrolling', () => {
  it.each<[string, number, boolean, boolean, number]>([
    ['at the very bottom, full speed down', 400, false, false, 14],
    ['half into the bottom zone, half speed', 372, false, false, 7],
    ['in the middle, still', 200, false, false, 0],
    ['near the top, up', 110, false, false, -12],
    ['near the top of a box already at its top', 110, true, false, 0],
    ['near the end of a box already at its end', 390, false, true, 0],
  ])('%s', (_name, y, atTop, atEnd, step) => {
    expect(edgeStep(y, { top: 100, height: 300, atTop, atEnd })).toBe(step);
  });

  it('uses a quarter of a small box as its zone', () => {
    expect(edgeStep(120, { top: 100, height: 80, atTop: false, atEnd: false })).toBe(0);
    expect(edgeStep(110, { top: 100, height: 80, atTop: false, atEnd: false })).toBe(-7);
  });

  it('scrolls on every frame while the pointer rests in a zone, and re-reads the target', () => {
    let scrolled = 0;
    const box: ScrollBox = { top: 0, height: 400, atTop: false, atEnd: false, scrollBy: (dy) => (scrolled += dy) };
    const h = harness({ box, hit: (_x, y) => ({ target: `before:r${Math.floor((y + scrolled) / 40)}` }) });
    h.engine.press('t1', 'Task', at(10, 200), false);
    h.engine.move(at(10, 399));
    h.frame();
    h.frame();
    expect(scrolled).toBe(28);
    h.engine.release(at(10, 399));
    expect(h.drops[0]!.target.target).toBe('before:r10');
    h.frame();
    expect(scrolled).toBe(28);
  });
});

describe('minutesAt', () => {
  it.each([
    [0, 0],
    [-50, 0],
    [67, 60],
    [60 * 30, 1425],
  ])('%d px down is %d minutes', (px, minutes) => {
    expect(minutesAt(100 + px, 100, 60, 15)).toBe(minutes);
  });
});
