// A whole restore in the real program: a backup file of 150,000 tasks (over 20 lists, a third due,
// some tagged or noted) chosen in the restore dialog of the data page of a fresh program, read to
// its preview, then restored until the dialog says what came back. Measured on the page as the
// import's benchmark does: the time of each half and the page's longest stall meanwhile (a timer
// that asks for a turn as often as it can), and the two seconds after. Aim: no stall over 100 ms.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, it } from 'vitest';
import { control, frameDrawn } from '../../tests/e2e/find';
import { EXE, freshPlainHome, inPage, startProgram } from '../../tests/e2e/harness';
import { backupOf } from './backupFile';
import { takeInThroughDialog, type DialogRun } from './dialogRun';

const RUNS = Number(process.env.BENCH_RUNS ?? 1);
const SIZES = (process.env.BENCH_ROWS ?? '150000').split(',').map(Number);

async function oneRestore(path: string): Promise<DialogRun> {
  const p = await startProgram(freshPlainHome());
  try {
    const d = p.driver;
    await d.manage().setTimeouts({ script: 600_000 });
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await frameDrawn(d);
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setSettingsOpen(true, 'data');`);
    await (await control(d, 'button', 'Restore…')).click();
    const dialog = await control(d, 'dialog', 'Restore from a backup');
    return await takeInThroughDialog(d, dialog, path, /^Restore$/, 'Restored');
  } finally {
    await p.stop();
  }
}

it.skipIf(!EXE)('restores a backup of 150,000 tasks in the real program', { timeout: 3_600_000 }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'quorvane-restore-bench-'));
  for (const rows of SIZES) {
    const path = join(folder, `backup-${rows}.json`);
    writeFileSync(path, backupOf(rows));
    for (let i = 0; i < RUNS; i++) {
      const run = await oneRestore(path);
      console.log(rows, JSON.stringify(run));
      expect(run.summary).toMatch(new RegExp(`^Restored: .*${rows.toLocaleString('en').replace(',', ',?')} tasks`));
    }
  }
});
