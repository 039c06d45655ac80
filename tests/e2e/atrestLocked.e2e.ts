import { describe, expect, it } from 'vitest';
import { busWithKeyring, busWithoutKeyring, button, freshHome, text } from './harness';
import { TITLES, handOverDone, localValueOnDisk, mode, pageStarted, programsOfThisFile, seedPlain, taskTitles } from './atRestKit';

// A locked keychain in the real program, on a real keyring whose unlock prompt cannot be shown
// (no prompter on the bus ends it as a dismissed prompt does): libsecret then lists the key's
// item without its secret. That is a locked keychain, never a missing key.

const { start, withProgram } = programsOfThisFile();

describe('a locked keychain', () => {
  it('shows the locked screen and changes nothing; unlocked, every task is back under the same key', async () => {
    const home = freshHome();
    const plain = busWithoutKeyring();
    const keyring = await busWithKeyring();
    try {
      // Tasks as an older version left them in plain storage, then sealed under a new key.
      await withProgram({ ...home, DBUS_SESSION_BUS_ADDRESS: plain.address }, async (p) => {
        await pageStarted(p);
        await seedPlain(p);
        await localValueOnDisk(home, TITLES[0]!);
      });
      const env = { ...home, DBUS_SESSION_BUS_ADDRESS: keyring.address };
      const sealing = await start(env);
      expect(await handOverDone(env, 60_000)).toBe(true);
      await sealing.stop();
      await withProgram(env, async (p) => {
        await pageStarted(p);
        expect(await mode(p)).toBe('on');
        expect(await taskTitles(p)).toEqual([...TITLES].sort());
      });
      const items = keyring.keyItems();
      expect(items).toHaveLength(1);

      keyring.lock();
      expect(keyring.locked()).toBe(true);
      await withProgram(env, async (p) => {
        await text(p.driver, "Quorvane can't open your data yet");
        // Trying again in the same run asks no second prompt and still changes nothing.
        await (await button(p.driver, 'Try again')).click();
        await text(p.driver, "Quorvane can't open your data yet");
      });
      expect(keyring.keyItems()).toEqual(items);
      expect(keyring.locked()).toBe(true);

      await keyring.unlock();
      await withProgram(env, async (p) => {
        await pageStarted(p);
        expect(await mode(p)).toBe('on');
        expect(await taskTitles(p)).toEqual([...TITLES].sort());
      });
      expect(keyring.keyItems()).toEqual(items);
    } finally {
      keyring.stop();
      plain.stop();
    }
  }, 400_000);
});
