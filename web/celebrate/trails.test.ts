// The effects clear only the part of their canvas the last frame drew on: anything drawn outside
// it would stay on the window as a trail.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { covered, inkCanvas, type Box, type InkCanvas } from '../../tests/kit/inkCanvas';
import { burstConfetti } from './burst';
import { fireworks, fireworksFor } from './effects/fireworks';
import { paintFireworks, paintSnow, showCanvas, type Mode } from './effects/paint';
import { flakeCount, snowflakes } from './effects/snow';

/** Frame by frame, what a frame inked that the next one did not clear. */
function trails(ink: InkCanvas, frames: number, paint: (frame: number) => void): { inked: number; left: Box[] } {
  let before: Box[] = [];
  let inked = 0;
  const left: Box[] = [];
  for (let frame = 0; frame <= frames; frame++) {
    paint(frame);
    const now = ink.take();
    left.push(...before.filter((box) => !covered(box, now.cleared)));
    inked += now.inked.length;
    before = now.inked;
  }
  return { inked, left };
}

describe('the effects leave no trails', () => {
  let made: InkCanvas[] = [];
  beforeEach(() => {
    made = [];
    // Every canvas, the flakes' and sparkles' pictures included, draws on a context of its own.
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(() => {
      const ink = inkCanvas();
      made.push(ink);
      return ink.ctx as never;
    });
  });
  afterEach(() => {
    vi.restoreAllMocks();
    vi.unstubAllGlobals();
  });

  it.each<['snow' | 'fireworks', Mode, number, number]>([
    ['snow', 'light', 1, 1280],
    ['snow', 'dark', 2, 1280],
    ['fireworks', 'light', 1, 2560],
    ['fireworks', 'dark', 2, 800],
  ])('%s in the %s theme at ratio %d, %d px wide', (show, mode, ratio, width) => {
    const height = Math.round(width * 0.6);
    const ink = inkCanvas(width * ratio, height * ratio);
    ink.ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    const surface = showCanvas(ink.ctx, ratio);
    const flakes = snowflakes(flakeCount(width));
    const bursts = fireworks(fireworksFor(width));
    const frames = 400;
    // A firework spark is drawn on a canvas of its own first, in the part of it cleared for the
    // spark and put on the window: a stroke outside that part would be cut off.
    const cut: Box[] = [];
    const { inked, left } = trails(ink, frames, (frame) => {
      if (show === 'snow') return paintSnow(surface, flakes, frame / frames, width, height, mode);
      paintFireworks(surface, bursts, frame / frames, width, height, mode);
      const pad = made[0]?.take();
      if (pad) cut.push(...pad.inked.filter((box) => !covered(box, pad.cleared)));
    });
    expect(inked).toBeGreaterThan(frames);
    expect(left).toEqual([]);
    if (show === 'fireworks') expect(made).toHaveLength(1);
    expect(cut).toEqual([]);
  });

  it('a burst of sparkles, to its end, when its canvas goes', () => {
    const frames: FrameRequestCallback[] = [];
    vi.stubGlobal('requestAnimationFrame', (fn: FrameRequestCallback) => frames.push(fn));
    // The burst counts from its own reading of the clock: the same one as the frames', however
    // long making its pieces takes on a busy machine.
    const start = performance.now();
    vi.spyOn(performance, 'now').mockReturnValue(start);
    burstConfetti(3, { x: 400, y: 500 });
    const ink = made[0]!;
    let count = 0;
    // Its last frame that draws: 2,050 ms in.
    const { inked, left } = trails(ink, 120, () => frames.shift()!(start + 16.7 * ++count));
    expect(inked).toBeGreaterThan(100 * 120);
    expect(left).toEqual([]);
    frames.shift()!(start + 2_100);
    expect(document.querySelector('canvas')).toBeNull();
  });
});
