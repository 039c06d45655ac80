// A whole import in the real program: an exported file of 10,000 and of 50,000 rows chosen in the
// import dialog of the data page, read to its preview, then imported until the dialog says what
// came in. Measured on the page: the time of each half and the page's longest stall meanwhile
// (a timer that asks for a turn as often as it can; the gap between two of its turns). Aims: the
// larger file within 6× of the smaller, and no stall over 100 ms while importing. A fresh program
// for every run, so each import starts from an empty store; medians of BENCH_RUNS runs.
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { By } from 'selenium-webdriver';
import { expect, it } from 'vitest';
import { control, frameDrawn } from '../../tests/e2e/find';
import { EXE, freshPlainHome, inPage, startProgram } from '../../tests/e2e/harness';
import { median } from '../runHelpers';
import { exportOf } from './exportFile';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const SIZES = (process.env.BENCH_ROWS ?? '10000,50000').split(',').map(Number);
interface Half {
  readonly ms: number;
  readonly stallMs: number;
}

interface Run {
  readonly read: Half;
  readonly importing: Half;
  /** The two seconds after the summary showed: the saving of what came in. */
  readonly after: Half;
  readonly summary: string;
}

async function oneImport(path: string): Promise<Run> {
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
    // The watch starts before the file is chosen: the change event marks the start of reading.
    await d.executeScript(
      `const w = (window.__importWatch = { longest: 0, last: performance.now(), chosenAt: 0, on: true });
       const tick = () => { const t = performance.now(); w.longest = Math.max(w.longest, t - w.last); w.last = t; if (w.on) setTimeout(tick, 0); };
       setTimeout(tick, 0);
       document.addEventListener('change', () => { w.chosenAt = performance.now(); w.longest = 0; w.last = w.chosenAt; }, { capture: true, once: true });`,
    );
    await (await dialog.findElement(By.css('input[type="file"]'))).sendKeys(path);
    return await inPage<Run>(
      d,
      `const w = window.__importWatch;
       const until = async (found) => { for (;;) { const v = found(); if (v) return v; await new Promise((r) => setTimeout(r, 10)); } };
       const phase = () => { const t = performance.now(); return Math.max(w.longest, t - w.last); };
       const dialog = document.querySelector('input[type="file"]').closest('dialog, [role="dialog"]');
       const button = await until(() => [...dialog.querySelectorAll('button')].find((b) => /^Import \\d/.test(b.textContent) && !b.disabled));
       await until(() => w.chosenAt > 0);
       const read = { ms: performance.now() - w.chosenAt, stallMs: phase() };
       w.longest = 0; w.last = performance.now();
       const t0 = performance.now();
       button.click();
       const status = await until(() => [...dialog.querySelectorAll('[role="status"]')].find((s) => s.textContent.startsWith('Imported ')));
       const importing = { ms: performance.now() - t0, stallMs: phase() };
       w.longest = 0; w.last = performance.now();
       const t1 = performance.now();
       await new Promise((r) => setTimeout(r, 2000));
       const after = { ms: performance.now() - t1, stallMs: phase() };
       w.on = false;
       return { read, importing, after, summary: status.textContent };`,
    );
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
    const runs: Run[] = [];
    for (let i = 0; i < RUNS; i++) {
      const run = await oneImport(path);
      console.log(rows, JSON.stringify(run));
      expect(run.summary).toMatch(new RegExp(`^Imported .*${rows.toLocaleString('en').replace(',', ',?')} tasks`));
      runs.push(run);
    }
    const fig = (pick: (r: Run) => number) => Math.round(median(runs.map(pick)));
    figures.push({
      rows,
      readMs: fig((r) => r.read.ms),
      readStallMs: fig((r) => r.read.stallMs),
      importMs: fig((r) => r.importing.ms),
      importStallMs: fig((r) => r.importing.stallMs),
      worstImportStallMs: Math.round(Math.max(...runs.map((r) => r.importing.stallMs))),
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
