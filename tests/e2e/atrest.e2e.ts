import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { By } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { busWithoutKeyring, deleteAtRestKey, freshHome, inPage } from './harness';
import { TITLES, dataDir, filesHolding, handOverDone, localValueOnDisk, mode, pageStarted, programsOfThisFile, seedPlain, taskTitles } from './atRestKit';
import { PATIENCE } from './patience';

// The local copy at rest in the real program, with the real keyring of the test bus: plain data
// moves to sealed storage through one restart, the files keep no title in the clear, a lost key
// leads to the missing-key screen, and a bus without a keyring leaves storage plain. Kills at
// seeded moments are in the atrestFaults files.

const { start, withProgram } = programsOfThisFile();

describe('the local copy at rest', () => {
  const home = freshHome();

  it('without a keyring on the bus runs on plain storage and says so', async () => {
    const bus = busWithoutKeyring();
    try {
      const env = { ...home, DBUS_SESSION_BUS_ADDRESS: bus.address };
      await withProgram(env, async (p) => {
        await pageStarted(p);
        expect(await mode(p)).toBe('no-keychain');
        await seedPlain(p);
        await localValueOnDisk(home, TITLES[0]!);
      });
    } finally {
      bus.stop();
    }
    expect(filesHolding(dataDir(home), TITLES).length).toBeGreaterThan(0);
  });

  it('moves the plain data to sealed storage through one restart, keeping every task, with no title left in the clear', async () => {
    const first = await start(home);
    // The page seals, parks a copy and restarts the program; the new start clears and restores.
    const over = await handOverDone(home, 60_000);
    expect(over).toBe(true);
    await first.stop();
    expect(existsSync(join(dataDir(home), 'at-rest-cleared'))).toBe(false);

    await withProgram(home, async (p) => {
      await pageStarted(p);
      expect(await mode(p)).toBe('on');
      expect(await taskTitles(p)).toEqual([...TITLES].sort());
      expect(await inPage<string>(p.driver, 'return localStorage.getItem("quorvane.notePlain");')).toBe(TITLES[0]);
    });
    expect(filesHolding(dataDir(home), TITLES)).toEqual([]);
  });

  it('a lost key shows the missing-key screen; starting fresh keeps the old copy in a file', async () => {
    deleteAtRestKey(home);
    await withProgram(home, async (p) => {
      await p.driver.wait(async () => (await p.driver.findElements(By.xpath('//h1[normalize-space()="Quorvane can\'t find the key to your tasks"]'))).length > 0, PATIENCE);
      expect(await mode(p).catch(() => 'no handle')).not.toBe('on');
      await p.driver.findElement(By.xpath("//button[normalize-space()='Start fresh']")).click();
      await p.driver.wait(async () => {
        try {
          return (await mode(p)) === 'on';
        } catch {
          return false;
        }
      }, 30_000);
      expect(await taskTitles(p)).toEqual([]);
      const kept = readdirSync(dataDir(home)).filter((n) => /^unreadable-\d+\.json$/.test(n));
      expect(kept).toHaveLength(1);
    });
  });
});
