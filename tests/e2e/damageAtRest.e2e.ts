// Damage found at rest is told: a database file emptied to nothing, a write-ahead log deleted
// while the program had it open, records stored without an id. The page says what it found and
// what it kept aside, and new work is saved.
import { existsSync, readdirSync, rmSync, truncateSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { STORED, UNREADABLE_SNAPSHOT_KEY } from '../kit/storedSnapshot';
import { freshPlainHome, inPage, putSnapshot, useProgram, type Program } from './harness';
import { PATIENCE } from './patience';
import { addTask, databaseFile, kill9, liveTitles, newWorkKept, opened, processes, toastText, waitStored } from './processKit';

const programs = useProgram();

/** The database files kept in the folder "damaged-storage", as paths below it. */
function keptFiles(home: string): string[] {
  const aside = join(home, '.local/share/app.quorvane.desktop/damaged-storage');
  if (!existsSync(aside)) return [];
  return (readdirSync(aside, { recursive: true }) as string[]).filter((f) => f.endsWith('IndexedDB.sqlite3'));
}

async function toastSays(p: Program, found: RegExp): Promise<void> {
  await p.driver.wait(async () => found.test((await toastText(p)) ?? ''), PATIENCE, `a notice matching ${found}`);
}

describe('damage at rest is told', () => {
  it.each<[string, (file: string) => void, RegExp]>([
    ['a database file emptied to nothing', (f) => truncateSync(f, 0), /was found empty.*damaged-storage/],
    [
      'a write-ahead log deleted while the database was open',
      (f) => {
        // The program ended without folding its log into the file: the log goes, its index stays.
        expect(existsSync(`${f}-shm`)).toBe(true);
        rmSync(`${f}-wal`, { force: true });
      },
      /latest changes may be lost.*damaged-storage/,
    ],
  ])('%s: the page says what it found and that it kept it aside, and new work is saved', async (_name, damage, found) => {
    const env = freshPlainHome();
    let program = await programs.start(env);
    await opened(program);
    const titles = ['water plants', 'call mum'];
    for (const title of titles) await addTask(program, title);
    await waitStored(program, titles);
    // Killed, not quit: the storage helper of a program that quits folds its log into the file as it
    // closes the database.
    kill9([...processes(program, 'network'), ...processes(program, 'program')]);
    await program.stop();
    damage(databaseFile(env.HOME!));

    program = await programs.start(env);
    await opened(program);
    await toastSays(program, found);
    expect(keptFiles(env.HOME!)).toHaveLength(1);
    program = await newWorkKept(programs, program);
    // Told once: the next start finds nothing wrong.
    expect(await toastText(program)).toBeNull();
  });

  it('records stored without an id are counted and told, the data as found kept aside, the rest loaded and saved', async () => {
    const env = freshPlainHome();
    const program = await programs.start(env);
    await opened(program);
    await addTask(program, 'water plants');
    await waitStored(program, ['water plants']);
    const snapshot = await inPage<{ tasks: unknown[] }>(program.driver, `${STORED} return await stored.get();`);
    const noId = { title: 'no id', notes: '', subtasks: [], tags: [], listId: null, createdAt: 1, updatedAt: 1 };
    await putSnapshot(program.driver, { ...snapshot, tasks: [...snapshot.tasks, noId, { ...noId, id: 42 }] });
    await program.driver.navigate().refresh();
    await opened(program);

    await toastSays(program, /^2 saved records could not be read.*kept aside/);
    expect(await liveTitles(program)).toEqual(['water plants']);
    const keys = await inPage<string[]>(program.driver, `${STORED} return (await stored.keys()).map(String);`);
    expect(keys.some((k) => k.startsWith(`${UNREADABLE_SNAPSHOT_KEY}.`))).toBe(true);
    // The rest is saved without them, so the next load finds nothing to tell.
    await program.driver.wait(async () => (await inPage<number>(program.driver, `${STORED} return (await stored.get()).tasks.length;`)) === 1, PATIENCE, 'the clean snapshot saved');
    await program.driver.navigate().refresh();
    await opened(program);
    expect(await liveTitles(program)).toEqual(['water plants']);
    expect(await toastText(program)).toBeNull();
  });
});
