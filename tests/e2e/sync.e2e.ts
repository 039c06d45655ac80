// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// Two computers (two homes) on one account: a task added on the first reaches the second.
// Their programs run one after the other, as a second start on one session bus joins the first.
import type { WebDriver } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createDevApi, listen, type Listening } from '../../devapi';
import { button, inPage, signedInComputer, text, useProgram } from './harness';
import { PATIENCE } from './patience';

const EMAIL = 'grace@example.com';
const TITLE = 'Buy oat milk';

let service: Listening;
const programs = useProgram();

beforeAll(async () => {
  service = await listen(createDevApi(), 8787);
});
afterAll(async () => {
  await service?.close();
});

const hasTask = (d: WebDriver) => inPage<boolean>(d, `return [...window.__quorvaneAutomation.store.getState().tasks.values()].some((t) => t.title === ${JSON.stringify(TITLE)} && !t.deleted);`);

describe('sync between two computers', () => {
  it('brings a task added on one to the other', async () => {
    const firstProgram = await signedInComputer(programs, EMAIL);
    const first = firstProgram.driver;
    await inPage(first, `window.__quorvaneAutomation.store.getState().addTask({ title: ${JSON.stringify(TITLE)} }); return null;`);
    await (await button(first, 'Sync now')).click();
    await first.wait(async () => (await inPage<number>(first, 'return window.__quorvaneAutomation.store.getState().dirty.size;')) === 0, PATIENCE);

    // One program per session: the first computer is shut before the second starts.
    await firstProgram.stop();
    const second = (await signedInComputer(programs, EMAIL)).driver;
    await text(second, 'Last synced');
    await second.wait(() => hasTask(second), PATIENCE);
    expect(await hasTask(second)).toBe(true);
  }, 180_000);
});
