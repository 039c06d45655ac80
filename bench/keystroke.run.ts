// Keystroke to chips in the real program: with 10,000 tasks and 200 lists stored, a sentence is
// typed into the main add field one character at a time. For each character the page's own clock
// times the input event (parse, suggestions and the chips' render, which React does inside the
// event) and the wait until the next frame is drawn. Medians and the worst over BENCH_RUNS runs,
// as shares of one 60 Hz frame (16.7 ms).
import { expect, it } from 'vitest';
import { EXE, freshPlainHome, inPage, startProgram } from '../tests/e2e/harness';
import { storeListsAndTasks } from './listsAndTasks';
import { keepResult } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const FRAME_MS = 1000 / 60;
const SENTENCE = 'Call mum tomorrow at 5pm #family ~List 17 !high every week';

const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

interface Typed {
  readonly work: number[];
  readonly toFrame: number[];
  readonly chips: number;
}

it.skipIf(!EXE)('keystroke to chips with 10,000 tasks and 200 lists', { timeout: 600_000 }, async () => {
  const p = await startProgram(freshPlainHome());
  const work: number[] = [];
  const toFrame: number[] = [];
  try {
    const d = p.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll("#quick-add-input").length;')) > 0, 30_000);
    await storeListsAndTasks(d);
    // The list page is loaded beside the data, so its field may come a moment after the sidebar.
    await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll("#quick-add-input").length;')) > 0, 30_000);
    for (let run = 0; run < RUNS; run++) {
      const typed = await inPage<Typed>(
        d,
        `const field = document.getElementById('quick-add-input');
         field.focus();
         // A person takes longer than this between reaching the field and the first key.
         await new Promise((ok) => setTimeout(ok, 300));
         const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
         const text = ${JSON.stringify(SENTENCE)};
         const work = [], toFrame = [];
         for (let i = 1; i <= text.length; i++) {
           const t0 = performance.now();
           set.call(field, text.slice(0, i));
           field.setSelectionRange(i, i);
           field.dispatchEvent(new Event('input', { bubbles: true }));
           // React renders a discrete event's update in a microtask queued before this one.
           await null;
           const t1 = performance.now();
           await new Promise((ok) => requestAnimationFrame(() => ok()));
           work.push(t1 - t0);
           toFrame.push(performance.now() - t0);
         }
         const chips = document.querySelectorAll('ul[aria-label="Read as"] > li').length;
         set.call(field, '');
         field.dispatchEvent(new Event('input', { bubbles: true }));
         return { work, toFrame, chips };`,
      );
      expect(typed.chips).toBeGreaterThanOrEqual(6);
      work.push(...typed.work);
      toFrame.push(...typed.toFrame);
    }
  } finally {
    await p.stop();
  }
  const share = (ms: number) => Math.round((ms / FRAME_MS) * 100) / 100;
  // The page's first keystroke also compiles the parser's rule tables, once per page.
  const warm = work.slice(1);
  const p95 = (xs: readonly number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.95)]!;
  const result = {
    keystrokes: work.length,
    firstKeystrokeFrames: share(work[0]!),
    workMedianFrames: share(median(warm)),
    workP95Frames: share(p95(warm)),
    workWorstFrames: share(Math.max(...warm)),
    toNextFrameMedianFrames: share(median(toFrame.slice(1))),
  };
  keepResult('keystroke.json', result);
  console.log(result);
});
