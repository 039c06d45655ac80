// What the pages keep once they are left, in Chromium over the store of the real program's
// page-open benchmark: each page is opened by its control as that benchmark does, then the heap is
// collected and its live size and the document's node count are read, with the bytes the visit
// allocated (collected ones included). A page that keeps caches, old maps or a mounted tree after
// the next one opens shows as live bytes that do not come back down.
import type { CDPSession } from 'playwright-core';
import { it } from 'vitest';
import { KIT, seededStore, STEPS } from '../pageSteps';
import { keepResult } from '../runHelpers';
import { onSettledPage } from './seededPage';

const TASKS = Number(process.env.BENCH_TASKS ?? 5000);

interface SampleNode {
  readonly selfSize: number;
  readonly children: readonly SampleNode[];
}

const totalSize = (n: SampleNode): number => n.children.reduce((sum, c) => sum + totalSize(c), n.selfSize);
const mb = (bytes: number) => Number((bytes / 1048576).toFixed(1));

/** Live heap in MB after two full collections, and the document's node count. */
async function live(cdp: CDPSession): Promise<{ liveMB: number; nodes: number }> {
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('HeapProfiler.collectGarbage');
  const { usedSize } = await cdp.send('Runtime.getHeapUsage');
  const { metrics } = await cdp.send('Performance.getMetrics');
  return { liveMB: mb(usedSize), nodes: metrics.find((m) => m.name === 'Nodes')?.value ?? 0 };
}

it('what each page keeps after it is left, in Chromium', { timeout: 1_200_000 }, async () => {
  await onSettledPage(seededStore(TASKS), async (page, cdp) => {
    await cdp.send('Performance.enable');
    const rows: Record<string, string | number>[] = [{ page: 'first page', ...(await live(cdp)) }];
    for (const step of STEPS) {
      // Every allocation sampled, the ones already collected again included: what the visit cost the heap.
      await cdp.send('HeapProfiler.startSampling', { samplingInterval: 4096, includeObjectsCollectedByMajorGC: true, includeObjectsCollectedByMinorGC: true });
      await page.evaluate(`(async () => { ${KIT} ${step.script} })()`);
      await new Promise((r) => setTimeout(r, 1000));
      const { profile } = await cdp.send('HeapProfiler.stopSampling');
      rows.push({ page: step.page, allocatedMB: mb(totalSize(profile.head)), ...(await live(cdp)) });
    }
    keepResult('page-heap.json', { tasks: TASKS, rows });
    console.table(rows);
  });
});
