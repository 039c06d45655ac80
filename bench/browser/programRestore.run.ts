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
import { takeInThroughDialog, type DialogRun } from './dialogRun';

const RUNS = Number(process.env.BENCH_RUNS ?? 1);
const SIZES = (process.env.BENCH_ROWS ?? '150000').split(',').map(Number);
const T0 = Date.UTC(2026, 2, 10, 12);

/** A backup file's text of `count` tasks over 20 lists. */
function backupOf(count: number): string {
  const lists = Array.from({ length: 20 }, (_, i) => ({
    id: `benchlist${String(i).padStart(3, '0')}`,
    name: `List ${i}`,
    color: '#3b82f6',
    icon: null,
    sortOrder: i,
    archived: false,
    createdAt: T0,
    updatedAt: T0,
    deleted: false,
  }));
  const tasks = Array.from({ length: count }, (_, i) => ({
    id: `bt${String(i).padStart(10, '0')}`,
    title: `Task number ${i} with a fairly ordinary title`,
    notes: i % 5 === 0 ? 'Some notes that say a little more about the task.' : '',
    listId: i % 4 === 0 ? null : lists[i % lists.length]!.id,
    tags: i % 7 === 0 ? ['work'] : [],
    due: i % 3 === 0 ? { date: `2026-0${1 + (i % 9)}-1${i % 10}`, time: null } : null,
    status: 'open',
    priority: 0,
    sortOrder: i,
    createdAt: T0,
    updatedAt: T0,
    deleted: false,
  }));
  return JSON.stringify({ version: 1, exportedAt: T0, tasks, lists });
}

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
