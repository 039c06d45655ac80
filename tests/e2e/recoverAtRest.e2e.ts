// e2e: fixed ports (the stand-in service 8787, the origin the test build talks to): never beside another such file.
// A computer whose keychain lost its key gets its tasks back through the account, those that never
// reached the service included: the missing-key screen's sign-in, the account page, and the old copy
// opened with the key the account kept for this computer.
import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { By, type WebDriver } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createDevApi, listen, type DevApi, type Listening } from '../../devapi';
import { button, deleteAtRestKey, field, find, freshHome, inPage, signInOnAccountPage, signInWithEmail, useProgram, type Program } from './harness';
import { addTask, appShown } from './atRestKit';
import { PATIENCE } from './patience';

const EMAIL = 'kit@example.com';
const TITLES = ['Renew the passport', 'Water the fern'];

let api: DevApi;
let service: Listening;
const programs = useProgram();

beforeAll(async () => {
  api = createDevApi();
  service = await listen(api, 8787);
});
afterAll(async () => {
  await service?.close();
});

const liveTitles = (d: WebDriver) => inPage<string[]>(d, 'return [...window.__quorvaneAutomation.store.getState().tasks.values()].filter((t) => !t.deleted).map((t) => t.title).sort();');

const dataDir = (env: Record<string, string>) => join(env.XDG_DATA_HOME!, 'app.quorvane.desktop');
const recordFiles = (env: Record<string, string>) => {
  const dir = join(dataDir(env), 'at-rest-recovery');
  return existsSync(dir) ? readdirSync(dir).sort() : [];
};

describe('recovery through the account', () => {
  it('brings back tasks that never reached the service after the keychain lost the key', async () => {
    const home = freshHome();
    let program: Program = await programs.start(home);
    let d = program.driver;
    await d.wait(() => appShown(d), PATIENCE);
    expect(await inPage(d, 'return window.__quorvaneAutomation.atRestMode();')).toBe('on');
    await signInWithEmail(d, EMAIL);
    // Signed in with the data key: this computer's key is kept for the account.
    await d.wait(async () => recordFiles(home).length === 1, PATIENCE, 'a recovery record');
    const firstRecord = recordFiles(home)[0];
    await (await button(d, 'Close settings')).click();

    // The service is out of reach: the tasks stay on this computer only.
    api.inject({ path: '/sync', status: 503, times: 100_000 });
    for (const title of TITLES) await addTask(d, title);
    const unsent = `const s = window.__quorvaneAutomation.store.getState();
      return [...s.tasks.values()].filter((t) => s.dirty.has('tasks:' + t.id)).map((t) => t.title).sort();`;
    expect(await inPage<string[]>(d, unsent)).toEqual([...TITLES].sort());
    await program.stop();
    api.clearFaults();

    deleteAtRestKey(home);
    program = await programs.start(home);
    d = program.driver;
    await find(d, "//h1[normalize-space()='Sign in to open your tasks']");
    await (await button(d, 'Sign in')).click();
    // The page starts empty under a new key, on the account page.
    await d.wait(() => appShown(d), PATIENCE);
    await field(d, 'E-mail address');
    expect(await liveTitles(d)).toEqual([]);
    // Closed without signing in, the settings give way to the offer, which leads back to them.
    await (await button(d, 'Close settings')).click();
    await find(d, "//h1[normalize-space()='Sign in to open your tasks']");
    await (await button(d, 'Sign in')).click();
    await signInOnAccountPage(d, EMAIL);

    // The old copy opens with the key the account kept; the page reloads with it.
    // Read as one, each try whole: a read that meets the page while it reloads tries again.
    const back = async () =>
      (await appShown(d)) && JSON.stringify(await liveTitles(d)) === JSON.stringify([...TITLES].sort()) && (await inPage(d, 'return window.__quorvaneAutomation.atRestMode();')) === 'on';
    await d.wait(() => back().catch(() => false), PATIENCE, 'the tasks back, kept sealed');
    // The old key's record is spent; the new key's is kept in its place.
    await d.wait(async () => recordFiles(home).length === 1 && recordFiles(home)[0] !== firstRecord, PATIENCE, 'the new record');
    expect(readdirSync(dataDir(home)).filter((n) => /^unreadable-\d+\.json$/.test(n))).toEqual([]);
    expect((await d.findElements(By.xpath("//h1[normalize-space()='Sign in to open your tasks']"))).length).toBe(0);
  }, 240_000);
});
