// Saving under fault injection on the real program: kill -9 of the program and of WebKit's web
// and network processes at seeded random points, and damaged database files.
import { spawnSync } from 'node:child_process';
import { closeSync, existsSync, openSync, statSync, truncateSync, writeSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { seededRandom } from '../kit/random';
import { STORED, UNREADABLE_SNAPSHOT_KEY } from '../kit/storedSnapshot';
import { freshPlainHome, inPage, seedCount, useProgram, type Program } from './harness';
import { addTask, databaseFile, kill9, liveTitles, madeAt, newWorkKept, opened, processes, sleep, storedInFile, toastText, waitFor, waitStored, type Target } from './processKit';

const SEEDS = seedCount('QUORVANE_KILL_SEEDS', 50);

let program: Program | undefined;
const programs = useProgram();

const random = seededRandom;

describe('saving through kill -9', () => {
  it(
    `keeps every task a save acknowledged, over ${SEEDS} seeded runs`,
    async () => {
      // The test reads the stored bytes itself: no keychain on the bus, so they stay plain.
      const env = freshPlainHome();
      const acknowledged = new Set<string>();
      const targets: Target[] = ['program', 'web', 'network'];
      let afterNetworkDeath = 0;
      for (let seed = 1; seed <= SEEDS; seed++) {
        const rand = random(seed);
        program = await programs.start(env);
        await opened(program);
        const live = new Set(await liveTitles(program));
        expect(
          [...acknowledged].filter((t) => !live.has(t)),
          `seed ${seed}: lost after restart`,
        ).toEqual([]);
        expect(await toastText(program), `seed ${seed}: the store did not open cleanly`).toBeNull();
        const file = databaseFile(env.HOME!);

        // The page adds tasks on its own from now on, so that it goes on after WebDriver's session
        // ends with a WebKit process. Each title carries the moment it was made.
        const every = 40 + Math.floor(rand() * 200);
        await inPage(program.driver, `let n = 0; setInterval(() => window.__quorvaneAutomation.store.getState().addTask({ title: 'q${seed}-' + (n++) + '-' + Date.now() }), ${every}); return null;`);
        await sleep(200 + rand() * 1500);
        const target = targets[Math.floor(rand() * targets.length)]!;
        const diedAt = Date.now();
        kill9(processes(program, target));
        if (target === 'network') {
          // Saves go on through WebKit's new network process: a task made after the death is stored.
          await waitFor(() => storedInFile(file).some((t) => madeAt(t) > diedAt + 50), `seed ${seed}: nothing saved after the network process died`);
          afterNetworkDeath += 1;
        } else if (target === 'web') {
          await sleep(300 + rand() * 1200);
        }
        if (target !== 'program') {
          for (const title of storedInFile(file)) acknowledged.add(title);
          kill9(processes(program, 'program'));
        }
        await program.stop();
        program = undefined;
        if (target === 'program') for (const title of storedInFile(file)) acknowledged.add(title);
      }
      program = await programs.start(env);
      await opened(program);
      const live = new Set(await liveTitles(program));
      expect([...acknowledged].filter((t) => !live.has(t))).toEqual([]);
      expect(acknowledged.size).toBeGreaterThan(SEEDS);
      expect(afterNetworkDeath).toBeGreaterThan(0);
    },
    20 * 60_000,
  );
});

/** Moves what the journal holds into the database file, as a clean shutdown would. */
function checkpoint(file: string): void {
  const r = spawnSync('python3', ['-c', 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("PRAGMA wal_checkpoint(TRUNCATE)"); c.close()', file], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(r.stderr);
}

function overwrite(file: string, at: number, bytes: Buffer): void {
  const fd = openSync(file, 'r+');
  writeSync(fd, bytes, 0, bytes.length, at);
  closeSync(fd);
}

const DAMAGE: [string, (file: string) => void][] = [
  ['truncated to half', (f) => truncateSync(f, Math.floor(statSync(f).size / 2))],
  ['with a zeroed header', (f) => overwrite(f, 0, Buffer.alloc(100))],
  [
    'with random pages overwritten',
    (f) => {
      const rand = random(7);
      const pages = Math.floor(statSync(f).size / 4096);
      for (let i = 0; i < 3; i++) overwrite(f, (1 + Math.floor(rand() * (pages - 1))) * 4096, Buffer.from(Array.from({ length: 4096 }, () => Math.floor(rand() * 256))));
    },
  ],
  ['with its last page zeroed', (f) => overwrite(f, statSync(f).size - 4096, Buffer.alloc(4096))],
];

describe('a damaged database', () => {
  it.each(DAMAGE)('%s never loses data silently, and new work is saved', async (_name, damage) => {
    // The test reads the stored bytes itself: no keychain on the bus, so they stay plain.
    const env = freshPlainHome();
    const titles = Array.from({ length: 40 }, (_, i) => `kept ${i} ${'x'.repeat(300)}`);
    program = await programs.start(env);
    await opened(program);
    for (const title of titles) await addTask(program, title);
    await waitStored(program, titles);
    await program.stop();
    const file = databaseFile(env.HOME!);
    checkpoint(file);
    damage(file);

    program = await programs.start(env);
    await opened(program);
    const live = new Set(await liveTitles(program));
    if (!titles.every((t) => live.has(t))) {
      // Not all there: the user is told and the damaged data is kept.
      expect(await toastText(program)).toMatch(/could not be/);
      const aside = join(env.HOME!, '.local/share/app.quorvane.desktop/damaged-storage');
      const keptInDatabase = (await inPage<string[]>(program.driver, `${STORED} return (await stored.keys()).map(String);`)).some((k) => k.startsWith(`${UNREADABLE_SNAPSHOT_KEY}.`));
      expect(existsSync(aside) || keptInDatabase).toBe(true);
    }
    program = await newWorkKept(programs, program);
  });
});
