// The real program's moving effects, frame by frame: a burst of sparkles of intensity 3 (set off
// at once, and awaited as in a celebration's dialog, which puts the canvas there as it opens), and the
// December snowfall and the New Year fireworks at two window sizes. Each effect is set off through
// the page's automation handle, as its own button or celebration would, and the page notes every
// requestAnimationFrame timestamp while it plays. A frame is the time between two timestamps, so at
// 60 Hz one that keeps up is ~16.7 ms; "work" is the main thread's share of a frame, from the
// frame's callbacks to the first task after its rendering; "work at the start" is the longest of the
// first three frames after the effect was set off, where putting its canvas on the page lands.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { WebDriver } from 'selenium-webdriver';
import { it } from 'vitest';
import { freshPlainHome, inPage, startProgram, type Program } from '../tests/e2e/harness';
import { keepResult } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const EXE = process.env.QUORVANE_EXE ?? '';
/** Only the effects whose name holds this text, e.g. "fireworks". */
const ONLY = process.env.BENCH_ONLY ?? '';
/** A folder for a picture of each effect in mid-play, taken in a run of its own after the timed ones. */
const SHOTS = process.env.BENCH_SHOTS ?? '';

interface Size {
  readonly width: number;
  readonly height: number;
}

interface Effect {
  readonly name: string;
  readonly size: Size;
  /** Page code that sets the effect off; `h` is the automation handle. */
  readonly start: string;
  /** Page code run before recording, 650 ms ahead of the start, as a celebration's dialog readies its first burst. */
  readonly before?: string;
  /** How long to record: the effect's length and a little more. */
  readonly ms: number;
  /** The element the effect draws on, checked to be there while it records. */
  readonly canvas: string;
  /** When in its play the picture is taken. */
  readonly shotAt: number;
}

const SMALL: Size = { width: 1280, height: 800 };
const LARGE: Size = { width: 2560, height: 1440 };

/** The page's clock on New Year's Day at noon while the show is asked for: the fireworks' season. */
const AT_NEW_YEAR = `const RealDate = Date;
  const newYear = new RealDate(new RealDate().getFullYear() + 1, 0, 1, 12).getTime();
  window.Date = class extends RealDate { constructor(...a) { if (a.length === 0) super(newYear); else super(...a); } };
  try { await h.effects.replaySeasonalShow(); } finally { window.Date = RealDate; }`;

const SEASONAL = 'canvas.seasonal__canvas';
const BURST = 'body > canvas[aria-hidden="true"]';

const EFFECTS: readonly Effect[] = [
  { name: 'burst of intensity 3, 1280×800', size: SMALL, start: 'await h.effects.burst(3);', ms: 2_200, canvas: BURST, shotAt: 350 },
  {
    name: 'burst of intensity 3 awaited, 1280×800',
    size: SMALL,
    before: 'await h.effects.readyBursts(2_500);',
    start: 'await h.effects.burst(3);',
    ms: 2_200,
    canvas: BURST,
    shotAt: 350,
  },
  ...[SMALL, LARGE].flatMap((size) => [
    { name: `snowfall, ${size.width}×${size.height}`, size, start: 'await h.effects.replaySeasonalShow();', ms: 7_200, canvas: SEASONAL, shotAt: 3_000 },
    { name: `fireworks, ${size.width}×${size.height}`, size, start: AT_NEW_YEAR, ms: 6_700, canvas: SEASONAL, shotAt: 3_000 },
  ]),
];

interface Frames {
  readonly frames: number[];
  readonly work: number[];
  /** The work of the first three frames after the start. */
  readonly workAtStart: number[];
  readonly drawn: boolean;
  readonly viewport: string;
}

/** Records frames for `ms` from the effect's start; `start` is empty for the idle floor. */
function recordScript(start: string, ms: number, canvas: string): string {
  return `const h = window.__quorvaneAutomation;
    if (!h.effects) throw new Error('the page hands no effects to automation');
    const stamps = [];
    const work = [];
    let drawn = false;
    const channel = new MessageChannel();
    let began = 0;
    channel.port1.onmessage = () => work.push(performance.now() - began);
    const until = performance.now() + ${ms};
    const done = new Promise((resolve) => {
      const tick = (stamp) => {
        stamps.push(stamp);
        began = performance.now();
        channel.port2.postMessage(0);
        if (stamps.length === 10) drawn = ${canvas ? `document.querySelector(${JSON.stringify(canvas)}) !== null` : 'true'};
        if (stamp < until) requestAnimationFrame(tick);
        else resolve();
      };
      requestAnimationFrame(tick);
    });
    const started = performance.now();
    ${start}
    await done;
    await new Promise((r) => setTimeout(r, 50));
    const frames = stamps.slice(1).map((s, i) => s - stamps[i]);
    const first = stamps.findIndex((s) => s > started);
    const workAtStart = first < 0 ? [] : work.slice(first, first + 3);
    return { frames, work, workAtStart, drawn, viewport: innerWidth + '×' + innerHeight + ' @' + devicePixelRatio };`;
}

const percentile = (xs: readonly number[], p: number): number => {
  const sorted = [...xs].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(p * sorted.length) - 1)] ?? 0;
};

const round = (x: number) => Math.round(x * 10) / 10;

interface Figures {
  readonly effect: string;
  readonly viewport: string;
  readonly longest: number;
  readonly p95: number;
  readonly workLongest: number;
  readonly workP95: number;
  /** Each run's work at the start, in run order. */
  readonly workAtStart: string;
  readonly frames: number;
}

/** All runs of one effect together: the longest frame of any run and the p95 over all frames. */
function figures(effect: string, runs: readonly Frames[]): Figures {
  const frames = runs.flatMap((r) => r.frames);
  const work = runs.flatMap((r) => r.work);
  return {
    effect,
    viewport: runs[0]?.viewport ?? '',
    longest: round(Math.max(...frames)),
    p95: round(percentile(frames, 0.95)),
    workLongest: round(Math.max(...work)),
    workP95: round(percentile(work, 0.95)),
    workAtStart: runs.map((r) => Math.round(Math.max(0, ...r.workAtStart))).join(' · '),
    frames: frames.length,
  };
}

async function sized(p: Program, size: Size): Promise<void> {
  await p.driver.manage().window().setRect(size);
  // Resizing settles over a few frames; the effects size their canvas when they start.
  await inPage(p.driver, 'await new Promise((r) => setTimeout(r, 500)); return null;');
}

/** The effect's canvas goes when it ends; the next run starts on a quiet page. */
const quiet = (d: WebDriver, canvas: string) => inPage(d, `while (document.querySelector(${JSON.stringify(canvas)})) await new Promise((r) => setTimeout(r, 50)); return null;`);

it.skipIf(!EXE)('the burst, the snowfall and the fireworks keep to their frames in the real program', { timeout: 900_000 }, async () => {
  const p = await startProgram(freshPlainHome());
  try {
    const d = p.driver;
    await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, 30_000);
    const out: Figures[] = [];
    for (const size of [SMALL, LARGE]) {
      await sized(p, size);
      const idle = await inPage<Frames>(d, recordScript('', 2_000, ''));
      out.push(figures(`nothing playing, ${size.width}×${size.height}`, [idle]));
    }
    for (const effect of EFFECTS.filter((e) => e.name.includes(ONLY))) {
      await sized(p, effect.size);
      const runs: Frames[] = [];
      for (let run = 0; run < RUNS; run++) {
        if (effect.before) await inPage(d, `const h = window.__quorvaneAutomation; ${effect.before} await new Promise((r) => setTimeout(r, 650)); return null;`);
        const frames = await inPage<Frames>(d, recordScript(effect.start, effect.ms, effect.canvas));
        if (!frames.drawn) throw new Error(`${effect.name}: nothing was drawn`);
        runs.push(frames);
        await quiet(d, effect.canvas);
      }
      out.push(figures(effect.name, runs));
      if (SHOTS) {
        await inPage(d, `const h = window.__quorvaneAutomation; ${effect.before ?? ''} ${effect.start} await new Promise((r) => setTimeout(r, ${effect.shotAt})); return null;`);
        mkdirSync(SHOTS, { recursive: true });
        writeFileSync(resolve(SHOTS, `${effect.name.replace(/\W+/g, '-')}.png`), await d.takeScreenshot(), 'base64');
        await quiet(d, effect.canvas);
      }
    }
    keepResult('effect-frames.json', out);
    console.table(out);
  } finally {
    await p.stop();
  }
});
