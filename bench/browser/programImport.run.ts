// A whole import in the real program: an exported file of 10,000 and of 50,000 rows chosen in the
// import dialog of the data page, read to its preview, then imported until the dialog says what
// came in. Measured on the page: the time of each half and the page's longest stall meanwhile
// (a timer that asks for a turn as often as it can; the gap between two of its turns). Aims: the
// larger file within 6× of the smaller, and no stall over 100 ms while importing. A fresh program
// for every run, so each import starts from an empty store; medians of BENCH_RUNS runs.
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { expect, it } from 'vitest';
import { control, frameDrawn } from '../../tests/e2e/find';
import { EXE, freshPlainHome, startProgram } from '../../tests/e2e/harness';
import { median } from '../runHelpers';
import { takeInThroughDialog, type DialogRun } from './dialogRun';
import { exportOf } from './exportFile';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const SIZES = (process.env.BENCH_ROWS ?? '10000,50000').split(',').map(Number);
async function oneImport(path: string): Promise<DialogRun> {
  const p = await startProgram(freshPlainHome());
  try {
    const d = p.driver;
    await d.manage().setTimeouts({ script: 600_000 });
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await frameDrawn(d);
    const card = await control(d, 'region', 'Coming from another app?');
    await (await control(d, 'button', 'Import', card)).click();
    await control(d, 'heading', 'Data');
    await (await control(d, 'button', 'TickTick')).click();
    const dialog = await control(d, 'dialog', 'Import tasks');
    return await takeInThroughDialog(d, dialog, path, /^Import \d/, 'Imported ');
  } finally {
    await p.stop();
  }
}

it.skipIf(!EXE)('imports exported files of 10,000 and 50,000 rows in the real program', { timeout: 3_600_000 }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'quorvane-import-bench-'));
  const figures = [];
  for (const rows of SIZES) {
    const path = join(folder, `ticktick-${rows}.csv`);
    writeFileSync(path, exportOf(rows));
    const runs: DialogRun[] = [];
    for (let i = 0; i < RUNS; i++) {
      const run = await oneImport(path);
      console.log(rows, JSON.stringify(run));
      expect(run.summary).toMatch(new RegExp(`^Imported .*${rows.toLocaleString('en').replace(',', ',?')} tasks`));
      runs.push(run);
    }
    const fig = (pick: (r: DialogRun) => number) => Math.round(median(runs.map(pick)));
    figures.push({
      rows,
      readMs: fig((r) => r.read.ms),
      readStallMs: fig((r) => r.read.stallMs),
      importMs: fig((r) => r.taking.ms),
      importStallMs: fig((r) => r.taking.stallMs),
      worstImportStallMs: Math.round(Math.max(...runs.map((r) => r.taking.stallMs))),
      afterStallMs: fig((r) => r.after.stallMs),
    });
  }
  const [small, large] = figures;
  const result = {
    figures,
    ...(small && large ? { wholeRatio: Math.round(((large.readMs + large.importMs) / (small.readMs + small.importMs)) * 100) / 100 } : {}),
  };
  mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, '../results/program-import.json'), JSON.stringify(result, null, 2));
  console.log(JSON.stringify(result, null, 2));
});
