// Where a switch to the next month goes in Chromium, over the calendar data of the real program's
// month benchmark: each "Next month" is traced with the CPU profiler on, from the click to a
// settled page, and the page thread's script, style, layout and painting are summed per switch,
// with the functions that took the most of its time. Set BENCH_DIST to unminified pages
// (`npx vite build --minify false --outDir …`) for function names; BENCH_SHOTS=folder keeps a
// picture of the new month, light and dark.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { it } from 'vitest';
import { DIST, serve, startChromium } from '../../tests/browser/chromium';
import { calendarStore, SEED_EVENTS } from '../calendarMonth';
import { pageWithStore } from './seededPage';
import { largest, profileOf, PROFILED_TIMELINE, round, traced, type TraceEvent } from './trace';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const PAGES = process.env.BENCH_DIST ?? DIST;
const SHOTS = process.env.BENCH_SHOTS;

/** The page thread's timeline steps, summed per switch (a step inside another counts in both). */
const STEPS = ['EventDispatch', 'FunctionCall', 'TimerFire', 'FireAnimationFrame', 'UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize', 'Commit', 'HitTest'];

const SWITCH = `const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
  const heading = () => document.querySelector('[data-page="schedule"] h2')?.textContent ?? '';
  const before = heading();
  const t0 = performance.now();
  document.querySelector('[data-page="schedule"] button[aria-label="Next month"]').click();
  while (heading() === before) await new Promise((r) => setTimeout(r, 0));
  const commit = performance.now() - t0;
  await frame();
  await frame();
  const drawn = performance.now() - t0;
  await new Promise((r) => setTimeout(r, 300));
  return { commit, drawn };`;

const median = (xs: readonly number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)] ?? 0;

/** The page's thread: the renderer main thread busiest in the trace. */
function mainThread(events: readonly TraceEvent[]): (e: TraceEvent) => boolean {
  const mains = new Set(events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain').map((e) => `${e.pid}:${e.tid}`));
  const count = new Map<string, number>();
  for (const e of events) {
    const key = `${e.pid}:${e.tid}`;
    if (mains.has(key) && e.ph === 'X') count.set(key, (count.get(key) ?? 0) + 1);
  }
  const busiest = [...count].sort((a, b) => b[1] - a[1])[0]?.[0];
  return (e) => `${e.pid}:${e.tid}` === busiest;
}

function stepTimes(events: readonly TraceEvent[]): Record<string, number> {
  const onMain = mainThread(events);
  const by = new Map<string, number>(STEPS.map((s) => [s, 0]));
  for (const e of events) if (e.ph === 'X' && by.has(e.name) && onMain(e)) by.set(e.name, (by.get(e.name) ?? 0) + (e.dur ?? 0));
  return Object.fromEntries([...by].map(([name, us]) => [name, round(us / 1000)]));
}

it('a month switch of the calendar, traced in Chromium', { timeout: 600_000 }, async () => {
  const served = await serve({ '/': PAGES });
  const chromium = await startChromium();
  try {
    const page = await pageWithStore(chromium, served.origin, calendarStore(), { width: 1600, height: 1000 });
    await page.evaluate(`(async () => { ${SEED_EVENTS} window.__quorvaneAutomation.uiStore.getState().setPage('schedule'); })()`);
    await page.waitForFunction(() => document.querySelectorAll('[data-page="schedule"] [role="gridcell"]').length >= 28);
    await new Promise((r) => setTimeout(r, 3000));
    const cdp = await chromium.browser.newCDPSession(page);
    const runs: { commit: number; drawn: number; steps: Record<string, number>; self: Map<string, number>; total: Map<string, number> }[] = [];
    for (let i = 0; i < RUNS; i++) {
      let times = { commit: 0, drawn: 0 };
      const events = await traced(cdp, [...PROFILED_TIMELINE, 'devtools.timeline'], async () => {
        times = await page.evaluate<{ commit: number; drawn: number }>(`(async () => { ${SWITCH} })()`);
      });
      const onMain = mainThread(events);
      const onThread = events.filter((e) => onMain(e) && e.ph === 'X');
      const from = Math.min(...onThread.map((e) => e.ts));
      const to = Math.max(...onThread.map((e) => e.ts + (e.dur ?? 0)));
      runs.push({ ...times, steps: stepTimes(events), ...profileOf(events)(from, to) });
    }
    const sum = (pick: (r: (typeof runs)[number]) => Map<string, number>) => {
      const all = new Map<string, number>();
      for (const r of runs) for (const [name, us] of pick(r)) all.set(name, (all.get(name) ?? 0) + us / runs.length);
      return all;
    };
    const result = {
      runs: RUNS,
      commitMedianMs: round(median(runs.map((r) => r.commit))),
      drawnMedianMs: round(median(runs.map((r) => r.drawn))),
      stepsMedianMs: Object.fromEntries(STEPS.map((s) => [s, median(runs.map((r) => r.steps[s] ?? 0))])),
      selfMeanMs: largest(
        sum((r) => r.self),
        25,
      ),
      totalMeanMs: largest(
        sum((r) => r.total),
        40,
      ),
    };
    if (SHOTS) {
      mkdirSync(SHOTS, { recursive: true });
      for (const theme of ['light', 'dark'] as const) {
        await page.emulateMedia({ colorScheme: theme });
        await new Promise((r) => setTimeout(r, 500));
        await page.screenshot({ path: resolve(SHOTS, `month-${theme}.png`) });
      }
    }
    mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
    writeFileSync(resolve(import.meta.dirname, '../results/month-switch.json'), JSON.stringify(result, null, 2));
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await chromium.close();
    await served.close();
  }
});
