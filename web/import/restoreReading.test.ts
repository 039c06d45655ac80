// Reading a backup file off the page: the worker's replies make the whole read again, progress is
// told, a file over the cap is refused before it is read, and a cancelled read ends with nothing.
import { describe, expect, it } from 'vitest';
import { READ_SLICE_BYTES } from './fileSlices';
import { RECORDS_PER_SLICE, RESTORE_FILE_MAX, answerRestoreRead, readBackupFile, type RestorePort, type RestoreReadRequest } from './restoreReading';

const T0 = Date.UTC(2026, 2, 10, 12);

function backupText(tasks: number): string {
  return JSON.stringify({
    version: 1,
    exportedAt: T0,
    lists: [{ id: 'list00000001', name: 'L' }],
    tasks: Array.from({ length: tasks }, (_, i) => ({ id: `task${String(i).padStart(8, '0')}`, title: `T${i}` })),
  });
}

/** A worker stand-in that answers as the real one does, each reply in a turn of its own. */
function portAnswering(): { start: () => RestorePort; terminated: () => boolean } {
  let terminated = false;
  const listeners: ((event: { data?: unknown }) => void)[] = [];
  const port: RestorePort = {
    postMessage: (request: RestoreReadRequest) =>
      void answerRestoreRead(request, (reply) =>
        setTimeout(() => {
          if (!terminated) for (const listener of listeners) listener({ data: reply });
        }),
      ),
    addEventListener: (type, listener) => void (type === 'message' && listeners.push(listener)),
    terminate: () => void (terminated = true),
  };
  return { start: () => port, terminated: () => terminated };
}

describe('readBackupFile', () => {
  it('joins the slices of a large backup, with progress that only rises to the end', async () => {
    const count = RECORDS_PER_SLICE * 2 + 5;
    const seen: number[] = [];
    const { start, terminated } = portAnswering();
    const result = await readBackupFile(new Blob([backupText(count)]), 1, (fraction) => seen.push(fraction), start).result;
    expect(result !== null && typeof result === 'object' && 'backup' in result && result.backup.rows.tasks.length).toBe(count);
    expect(seen.length).toBeGreaterThan(2);
    expect(seen).toEqual([...seen].sort((a, b) => a - b));
    expect(seen.at(-1)).toBe(1);
    expect(terminated()).toBe(true);
  });

  it('reads a backup over several slices of the file, letters of several bytes cut between them', async () => {
    const title = 'Grüße 😀 '.repeat(40);
    const tasks = Math.ceil((2.5 * READ_SLICE_BYTES) / 500);
    const text = JSON.stringify({ version: 1, exportedAt: T0, lists: [], tasks: Array.from({ length: tasks }, (_, i) => ({ id: `task${String(i).padStart(8, '0')}`, title: title + i })) });
    expect(new TextEncoder().encode(text).length).toBeGreaterThan(2 * READ_SLICE_BYTES);
    const result = await readBackupFile(new Blob([text]), 1, () => undefined, portAnswering().start).result;
    const rows = result !== null && typeof result === 'object' && 'backup' in result ? (result.backup.rows.tasks as { title: string }[]) : [];
    expect(rows.length).toBe(tasks);
    expect(rows.every((row, i) => row.title === title + i)).toBe(true);
  });

  it.each([
    ['not JSON', 'nope', { problem: 'notJson' }],
    ['a newer version', '{"version":2,"tasks":[],"lists":[]}', { problem: 'newerVersion' }],
  ])('gives the problem of %s', async (_, text, problem) => {
    expect(await readBackupFile(new Blob([text]), 1, () => undefined, portAnswering().start).result).toEqual(problem);
  });

  it('refuses a file over the cap without reading it', async () => {
    const big = { size: RESTORE_FILE_MAX + 1, text: () => Promise.reject(new Error('read')) } as unknown as Blob;
    expect(
      await readBackupFile(
        big,
        1,
        () => undefined,
        () => null,
      ).result,
    ).toBe('tooLarge');
  });

  it('ends with nothing when cancelled, and stops the worker', async () => {
    const { start, terminated } = portAnswering();
    const reading = readBackupFile(new Blob([backupText(10)]), 1, () => undefined, start);
    reading.cancel();
    expect(await reading.result).toBeNull();
    expect(terminated()).toBe(true);
  });

  it('reads on the page where no worker starts', async () => {
    const result = await readBackupFile(
      new Blob([backupText(3)]),
      1,
      () => undefined,
      () => null,
    ).result;
    expect(result !== null && typeof result === 'object' && 'backup' in result && result.backup.rows.tasks.length).toBe(3);
  });
});
