// The real program with 10,000 stored tasks: a list of 200 rows drawn from scratch, one tick of a
// row to the frame that shows it, and a drag of a row over all 200 rows, one pointer move per frame.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { it } from 'vitest';
import { filledStore } from '../tests/browser/fixture/pageWork';
import { freshHome, inPage, startProgram } from '../tests/e2e/harness';
import { rowsTickScript } from './rowsTickScript';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const EXE = process.env.QUORVANE_EXE ?? '';

it.skipIf(!EXE)('a 200-row list draws, ticks and drags within frames with 10,000 tasks', { timeout: 600_000 }, async () => {
  const p = await startProgram(freshHome());
  try {
    const d = p.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, 30_000);
    const store = filledStore(TASKS, true);
    const snapshot = JSON.parse(JSON.stringify(store.getState().toSnapshot())) as unknown;
    await d.executeAsyncScript(
      `const [snapshot, done] = arguments;
       const req = indexedDB.open('keyval-store');
       req.onupgradeneeded = () => req.result.createObjectStore('keyval');
       req.onsuccess = () => {
         const tx = req.result.transaction('keyval', 'readwrite');
         tx.objectStore('keyval').put(snapshot, 'quorvane.snapshot.v1');
         tx.oncomplete = () => { req.result.close(); done('ok'); };
       };`,
      snapshot,
    );
    await d.navigate().refresh();
    const result = await inPage<Record<string, number | string>>(
      d,
      rowsTickScript(RUNS),
    );
    mkdirSync(resolve(import.meta.dirname, 'results'), { recursive: true });
    writeFileSync(resolve(import.meta.dirname, 'results/rows-tick.json'), JSON.stringify(result, null, 2));
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await p.stop();
  }
});
