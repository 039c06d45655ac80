// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// A shared list between two people, each with a program of their own: the owner's on the test's
// session bus, the member's on a bus (and keyring) of its own, so both run at once.
import { Key, error, until, type WebDriver, type WebElement } from 'selenium-webdriver';
import { Select } from 'selenium-webdriver/lib/select';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createDevApi, listen, type Listening } from '../../devapi';
import { button, busWithKeyring, field, find, freshHome, inPage, signedInComputer, text, useProgram, type KeyringBus } from './harness';
import { control, controls, shots } from './find';
import { PATIENCE } from './patience';

const LIST = 'Groceries';

let service: Listening;
let memberBus: KeyringBus;
const programs = useProgram();

beforeAll(async () => {
  service = await listen(createDevApi(), 8787);
  memberBus = await busWithKeyring();
});
afterAll(async () => {
  memberBus?.stop();
  await service?.close();
});

const STORE = 'window.__quorvaneAutomation.store.getState()';

/** The titles of the live tasks of the list named LIST, as the page's store holds them. */
const tasksOfList = (d: WebDriver) =>
  inPage<string[]>(
    d,
    `const s = ${STORE};
     const list = [...s.lists.values()].find((l) => l.name === ${JSON.stringify(LIST)} && !l.deleted);
     return list ? [...s.tasks.values()].filter((t) => t.listId === list.id && !t.deleted).map((t) => t.title) : [];`,
  );

const hasList = (d: WebDriver) => inPage<boolean>(d, `return [...${STORE}.lists.values()].some((l) => l.name === ${JSON.stringify(LIST)} && !l.deleted);`);

/** The sidebar's sync button, named by what sync is doing and then "click to sync now", once it can be pressed. */
async function syncButton(d: WebDriver): Promise<WebElement> {
  const el = await find(d, `//button[contains(@aria-label, 'click to sync now')]`);
  await d.wait(until.elementIsEnabled(el), PATIENCE);
  return el;
}

/**
 * Presses "Sync now" until `holds` does: a change on the other computer reaches this one over a sync
 * or two (the share's keys and roles follow the sync that tells of them).
 */
async function syncUntil(d: WebDriver, holds: () => Promise<boolean>, what: string): Promise<void> {
  const deadline = Date.now() + 90_000;
  while (!(await holds())) {
    if (Date.now() > deadline) throw new Error(`not after syncing: ${what}`);
    await (await syncButton(d)).click();
    await d.wait(holds, 3_000).catch(() => undefined);
  }
}

/** Syncs once and waits until nothing is left to send. */
async function syncOnce(d: WebDriver): Promise<void> {
  await (await syncButton(d)).click();
  await d.wait(async () => (await inPage<number>(d, `return ${STORE}.dirty.size;`)) === 0, PATIENCE, 'the changes sent');
}

async function addTask(d: WebDriver, title: string): Promise<void> {
  const add = await field(d, `Add a task to ${LIST}`);
  await add.sendKeys(title, Key.ENTER);
  await d.wait(async () => (await tasksOfList(d)).includes(title), PATIENCE, `"${title}" added`);
}

async function openList(d: WebDriver): Promise<void> {
  await (await control(d, 'button', LIST)).click();
  await control(d, 'heading', LIST);
}

async function listMenuEntry(d: WebDriver, entry: string): Promise<void> {
  await (await button(d, 'List options')).click();
  const item = await control(d, 'menuitem', entry);
  // The share entries sit low in a long menu, which scrolls inside a short window.
  await d.executeScript(`arguments[0].scrollIntoView({ block: 'nearest' });`, item);
  await item.click();
}

const dialog = (d: WebDriver, title: string): Promise<WebElement> => control(d, 'dialog', title);

/** A person's own computer, signed in, back on its main screen. */
async function computer(email: string, env?: Record<string, string>): Promise<WebDriver> {
  const d = (await signedInComputer(programs, email, env)).driver;
  await (await button(d, 'Close settings')).click();
  return d;
}

describe('a shared list between two programs', () => {
  it('is shared, joined, edited by both, made read-only, and left behind by a removed member', async () => {
    const owner = await computer('alice@example.com');
    const member = await computer('bob@example.com', { ...freshHome(), DBUS_SESSION_BUS_ADDRESS: memberBus.address });

    await inPage(owner, `const s = ${STORE}; const list = s.addList(${JSON.stringify(LIST)}); s.addTask({ title: 'Milk', listId: list.id }); return null;`);
    await openList(owner);

    // The owner shares the list (the sharing keys are made just after signing in) and invites Bob.
    await listMenuEntry(owner, 'Share…');
    const start = await button(owner, 'Share this list');
    await start.click();
    const sharing = (await owner.wait(
      async () => {
        try {
          const shown = await controls(owner, 'dialog', `Sharing “${LIST}”`);
          if (shown.length > 0) return shown[0]!;
          const retry = await controls(owner, 'button', 'Share this list');
          if (retry.length > 0 && (await retry[0]!.isEnabled())) await retry[0]!.click();
        } catch (e) {
          // The button or the dialog was drawn again between finding it and handing it over or
          // pressing it: the next round finds the new one.
          if (!(e instanceof error.StaleElementReferenceError)) throw e;
        }
        return null;
      },
      30_000,
      'the list shared',
    )) as WebElement;
    await (await field(owner, 'Invite by e-mail')).sendKeys('bob@example.com');
    await (await button(owner, 'Invite')).click();
    await text(owner, 'bob@example.com is invited (Can edit)');
    await control(owner, 'combobox', 'What bob may do', sharing);
    await shots(owner, 'share-dialog-owner');
    await (await button(owner, 'Done')).click();

    // Bob sees the invitation, accepts it, and gets the list with its task.
    await syncUntil(member, async () => (await controls(member, 'button', 'Accept')).length > 0, 'the invitation shown');
    await text(member, `alice invited you to “${LIST}”.`);
    await shots(member, 'share-invitation');
    await (await button(member, 'Accept')).click();
    await syncUntil(member, async () => (await tasksOfList(member)).includes('Milk'), 'the shared task on the member’s computer');
    await openList(member);
    await text(member, 'Milk');

    // Each adds a task that the other sees after a sync.
    await addTask(member, 'Bread');
    await syncOnce(member);
    await syncUntil(owner, async () => (await tasksOfList(owner)).includes('Bread'), 'the member’s task on the owner’s computer');
    await addTask(owner, 'Eggs');
    await syncOnce(owner);
    await syncUntil(member, async () => (await tasksOfList(member)).includes('Eggs'), 'the owner’s task on the member’s computer');

    // Made a viewer, Bob's program offers no way to add or change the list's tasks.
    await listMenuEntry(owner, 'Sharing settings…');
    const settings = await dialog(owner, `Sharing “${LIST}”`);
    await new Select(await control(owner, 'combobox', 'What bob may do', settings)).selectByVisibleText('Can view');
    await owner.wait(async () => (await (await control(owner, 'combobox', 'What bob may do', settings)).getAttribute('value')) === 'viewer', PATIENCE, 'the role changed');
    await syncUntil(member, async () => (await controls(member, 'textbox', `Add a task to ${LIST}`)).length === 0, 'the add field gone for a viewer');
    await control(member, 'button', 'Shared · read-only');
    expect(await (await control(member, 'checkbox', 'Complete “Milk”')).isEnabled()).toBe(false);

    // Removed, Bob loses the list, and what the owner adds afterwards never reaches him.
    await (await button(owner, 'Remove bob')).click();
    await text(owner, 'Remove bob?');
    await (await button(owner, 'Remove')).click();
    await owner.wait(async () => (await controls(owner, 'button', 'Remove bob')).length === 0, PATIENCE, 'bob removed');
    await (await button(owner, 'Done')).click();
    await syncUntil(member, async () => !(await hasList(member)), 'the list gone from the removed member');
    await addTask(owner, 'Butter');
    await syncOnce(owner);
    await syncOnce(member);
    await syncOnce(member);
    const leftWithMember = await inPage<string[]>(member, `return [...${STORE}.tasks.values()].filter((t) => !t.deleted).map((t) => t.title);`);
    expect(leftWithMember).not.toContain('Butter');
    expect(await hasList(member)).toBe(false);

    // The owner's activity tells of the join, the edits and the removal (a member no longer listed
    // reads as "Someone", but for the join, which carries the name).
    await listMenuEntry(owner, 'Activity…');
    const activity = await dialog(owner, `Activity in “${LIST}”`);
    for (const line of ['bob joined the list', 'added “Bread”', 'You added “Eggs”', 'You removed bob from the list']) await text(owner, line);
    expect(await activity.isDisplayed()).toBe(true);
    await shots(owner, 'activity-dialog');
  }, 600_000);
});
