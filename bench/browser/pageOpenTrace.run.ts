// Where opening each page goes in Chromium, over the store of the real program's page-open
// benchmark: every page is opened by its control with the CPU profiler on, and the functions that
// took the most of the page thread's time until its content showed are listed. Set BENCH_DIST to
// unminified pages (`npx vite build --minify false --outDir …`) for function names. BENCH_PAGES
// (`search,completed`) opens only those pages, in the benchmark's order.
import { it } from 'vitest';
import { KIT, seededStore, STEPS } from '../pageSteps';
import { onSettledPage } from './seededPage';
import { largest, profileOf, PROFILED_TIMELINE, traced } from './trace';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const ONLY = process.env.BENCH_PAGES?.split(',');

it('each page opened at scale, traced in Chromium', { timeout: 1_200_000 }, async () => {
  await onSettledPage(seededStore(TASKS), async (page, cdp) => {
    for (const step of STEPS.filter((s) => !ONLY || ONLY.includes(s.page))) {
      let ms: unknown = 0;
      const events = await traced(cdp, PROFILED_TIMELINE, async () => {
        ms = await page.evaluate<unknown>(`(async () => { ${KIT} ${step.script} })()`);
      });
      const profiled = profileOf(events)(0, Number.MAX_SAFE_INTEGER);
      console.log(JSON.stringify({ page: step.page, ms, total: largest(profiled.total, 25), self: largest(profiled.self, 15) }, null, 1));
      await new Promise((r) => setTimeout(r, 1000));
    }
  });
});
