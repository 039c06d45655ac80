// A keychain whose item holds another valid key: the page says so at once and loses nothing, and
// the tasks come back at the first start where the right key is in the keychain again, together
// with those made meanwhile.
import { execFileSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { By, type WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { addTask, appShown, dataDir, mode, storedKeys, taskTitles } from './atRestKit';
import { button, find, freshHome, inPage, useProgram, type Program } from './harness';
import { PATIENCE } from './patience';

const TITLES = ['Book the dentist', 'Mend the bike', 'Plant the tulips', 'Sort the receipts'];
const NOTICE = '//h1[normalize-space()="Your tasks don\'t open with the key in the keychain"]';

const programs = useProgram();

/** The program's key item in the keyring of the test's bus: read, or its secret replaced. */
function keyItem(env: Record<string, string>, ...args: string[]): string {
  const script = fileURLToPath(new URL('./at_rest_key.py', import.meta.url));
  return execFileSync('/usr/bin/python3', [script, ...args], { env: { ...process.env, ...env }, timeout: 30_000 }).toString();
}

const keptFiles = (env: Record<string, string>) => readdirSync(dataDir(env)).filter((n) => /^unreadable-\d+\.json$/.test(n));
const noticeShown = async (d: WebDriver) => (await d.findElements(By.xpath(NOTICE))).length > 0;

describe('a key in the keychain that does not open the data', () => {
  it('is said at once, loses no task, and the tasks come back with the right key', async () => {
    const home = freshHome();
    let program: Program = await programs.start(home);
    let d = program.driver;
    await d.wait(() => appShown(d), PATIENCE);
    expect(await mode(program)).toBe('on');
    for (const title of TITLES) await addTask(d, title);
    await program.stop();

    const rightKey = keyItem(home, 'get');
    keyItem(home, 'set', randomBytes(32).toString('base64'));
    program = await programs.start(home);
    d = program.driver;
    await find(d, NOTICE);
    // Kept aside, nothing deleted; the application's saves wait while the notice stands.
    await d.wait(async () => (await storedKeys(program)).includes('quorvane.snapshot.v1.unreadable'), PATIENCE, 'the copy set aside');
    expect(await taskTitles(program)).toEqual([]);
    await (await button(d, 'Continue without them')).click();
    await d.wait(async () => !(await noticeShown(d)), PATIENCE, 'the notice gone');
    expect(keptFiles(home)).toHaveLength(1);
    // The copy that opens with no key at hand stays kept, and the encryption page lists it.
    await (await button(d, 'Settings')).click();
    await (await button(d, 'Encryption')).click();
    await find(d, "//h4[normalize-space()='Kept aside']");
    const rows = await d.findElements(By.xpath("//ul[@aria-labelledby='at-rest-kept-title']/li"));
    expect(rows).toHaveLength(1);
    expect(await rows[0]!.getText()).toMatch(/^Copy from .+, \d+ kB$/);
    // The display's own picture: WebDriver's screenshot can stall on this engine.
    const shots = process.env.QUORVANE_SCREENSHOTS;
    if (shots) {
      for (const theme of ['light', 'dark']) {
        await inPage<void>(d, `window.__quorvaneAutomation.uiStore.getState().setTheme('${theme}');`);
        await new Promise((r) => setTimeout(r, 1000));
        execFileSync('import', ['-window', 'root', `${shots}/at-rest-kept-copies-${theme}.png`], { timeout: 30_000 });
      }
    }
    await (await button(d, 'Close settings')).click();
    await addTask(d, 'Call the plumber');
    await program.stop();

    // The right key is back: the kept copy opens with it, the task made meanwhile with the key
    // kept beside it, and nothing stays aside.
    keyItem(home, 'set', rightKey);
    program = await programs.start(home);
    d = program.driver;
    await d.wait(() => appShown(d), PATIENCE);
    expect(await noticeShown(d)).toBe(false);
    expect(await taskTitles(program)).toEqual([...TITLES, 'Call the plumber'].sort());
    expect((await storedKeys(program)).filter((k) => k.includes('unreadable'))).toEqual([]);
    expect(keptFiles(home)).toEqual([]);
  }, 480_000);
});
