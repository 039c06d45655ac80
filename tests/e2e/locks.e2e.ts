// Passcode locks in the real program: a locked list leaves Today, search, the sidebar counts and
// its reminder's text; it closes again when the window is hidden; the app lock covers the window
// after hiding and at the next start, and only the right passcode lifts the cover. A list's lock is
// changed only with its passcode, and nothing typed under the cover reaches the page behind it.
import { spawnSync } from 'node:child_process';
import { By, Key, type WebDriver, type WebElement } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, gone, retype, shot, text } from './find';
import { EXE, exitProgram, find, freshHome, inPage, invoke, useProgram, type Program } from './harness';
import { askToClose, mainWindowId } from './x11';
import { PATIENCE } from './patience';

const programs = useProgram();
const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

async function startHydrated(env: Record<string, string>): Promise<Program> {
  const p = await programs.start(env);
  await p.driver.wait(async () => (await inPage<boolean>(p.driver, 'return window.__quorvaneAutomation?.store.getState().hydrated === true;').catch(() => false)) === true, PATIENCE);
  return p;
}

const rowTitles = (d: WebDriver) => inPage<string[]>(d, `return [...document.querySelectorAll('li[data-task-id]')].map((li) => li.getAttribute('aria-label'));`);
const toasts = (d: WebDriver) => inPage<string>(d, `return [...document.querySelectorAll('[role="status"]')].map((el) => el.textContent).join(' | ');`);

async function openSidebarItem(d: WebDriver, name: string): Promise<void> {
  await (await control(d, 'button', name)).click();
}

/** The count shown beside a sidebar entry, 0 when none shows. */
async function sidebarCount(d: WebDriver, name: string): Promise<number> {
  const entry = await control(d, 'button', name);
  const counts = await entry.findElements(By.css('.nav-item__count'));
  return counts.length === 0 ? 0 : Number(await counts[0]!.getText());
}

async function pick(d: WebDriver, combobox: string, option: string): Promise<void> {
  const select = await control(d, 'combobox', combobox);
  await (await select.findElement(By.xpath(`option[normalize-space(.)='${option}']`))).click();
}

async function typeInto(d: WebDriver, label: string, value: string): Promise<void> {
  await (await control(d, 'textbox', label)).sendKeys(value);
}

/** Types a passcode into the cover and presses its button; the page behind it has buttons of the same name. */
async function unlockCover(d: WebDriver, passcode: string): Promise<void> {
  const cover = await control(d, 'dialog', 'Quorvane is locked');
  await (await control(d, 'textbox', 'Enter the passcode', cover)).sendKeys(passcode);
  await (await control(d, 'button', 'Unlock', cover)).click();
}

/** Hides the main window in the tray and shows it again by a second start, as a person would. */
async function hideAndShow(p: Program): Promise<void> {
  expect(await invoke(p, 'set_menu_bar', { on: true, labels: { open: 'Open', quit: 'Quit', tooltip: 'Quorvane' } })).toBeNull();
  askToClose(mainWindowId()!);
  for (let i = 0; i < 200 && mainWindowId(); i++) await sleep(100);
  await p.driver.wait(async () => (await inPage<string>(p.driver, 'return document.visibilityState;')) === 'hidden', PATIENCE, 'the window to hide');
  await sleep(1_500);
  expect(spawnSync(EXE, [], { env: { ...process.env, ...p.env }, timeout: 30_000 }).status).toBe(0);
  await p.driver.wait(async () => (await inPage<string>(p.driver, 'return document.visibilityState;')) === 'visible', PATIENCE, 'the window to show');
}

/** On the app lock's settings page: turns the lock on with a new passcode. */
async function turnAppLockOn(d: WebDriver, passcode: string): Promise<void> {
  await (await control(d, 'switch', 'Lock Quorvane on this computer')).click();
  await typeInto(d, 'New passcode', passcode);
  await typeInto(d, 'Repeat the passcode', passcode);
  await (await control(d, 'button', 'Save')).click();
  await text(d, 'A passcode is set.');
}

/** In the open list editor: a lock with a passcode of its own, saved and confirmed. */
async function lockWithOwnPasscode(d: WebDriver, editor: WebElement, passcode: string): Promise<void> {
  await pick(d, 'Lock*', 'With its own passcode');
  await typeInto(d, 'New passcode', passcode);
  await typeInto(d, 'Repeat the passcode', passcode);
  await (await control(d, 'button', 'Save', editor)).click();
  await (await control(d, 'button', 'Lock')).click();
}

/** Waits until the page has drawn what the input so far would have opened: a task and two frames. */
const drawn = (d: WebDriver) => inPage(d, 'await new Promise((r) => setTimeout(r, 0)); await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))); return null;');

async function openSettingsPage(d: WebDriver, page: string): Promise<void> {
  await (await control(d, 'button', 'Settings')).click();
  await (await control(d, 'button', page)).click();
}

async function closeSettings(d: WebDriver): Promise<void> {
  await (await control(d, 'button', 'Close settings')).click();
  await gone(d, 'button', 'Close settings');
}

describe('passcode locks', () => {
  it('hide a locked list everywhere, close it again on hiding, and cover the window until the right passcode', async () => {
    const env = freshHome();
    let p = await startHydrated(env);
    let d = p.driver;
    // A task of the diary rings a reminder a little over a minute from now; one other task is due today.
    await inPage(
      d,
      `const { store } = window.__quorvaneAutomation;
         const s = store.getState();
         const diary = s.addList('Diary');
         const work = s.addList('Work');
         const at = new Date(Date.now() + 120000);
         at.setSeconds(0, 0);
         const two = (n) => String(n).padStart(2, '0');
         const date = at.getFullYear() + '-' + two(at.getMonth() + 1) + '-' + two(at.getDate());
         const time = two(at.getHours()) + ':' + two(at.getMinutes());
         s.addTask({ title: 'Dear diary', listId: diary.id, due: { date, time }, reminders: [0], tags: ['private'] });
         s.addTask({ title: 'Write report', listId: work.id, due: { date, time: null } });
         return null;`,
    );
    await openSidebarItem(d, 'Today');
    await d.wait(async () => (await rowTitles(d)).includes('Dear diary'), PATIENCE, 'the diary task on Today');
    const todayBefore = await sidebarCount(d, 'Today');

    // Lock the diary with a passcode of its own, from the list editor.
    await (await control(d, 'button', 'Options for Diary')).click();
    await (await control(d, 'menuitem', 'Edit list')).click();
    await (await find(d, "//dialog[@open]//summary[contains(., 'Privacy')]")).click();
    await pick(d, 'Lock*', 'With its own passcode');
    await typeInto(d, 'New passcode', '246');
    await text(d, 'At least 4 characters.');
    expect(await (await control(d, 'button', 'Save')).isEnabled()).toBe(false);
    await typeInto(d, 'New passcode', '8');
    await typeInto(d, 'Repeat the passcode', '2468');
    await (await control(d, 'button', 'Save')).click();
    await (await control(d, 'button', 'Lock')).click();
    await d.wait(async () => (await toasts(d)).includes('List locked'), PATIENCE, 'the locked toast');

    // Gone from Today, its count and search.
    await d.wait(async () => !(await rowTitles(d)).includes('Dear diary'), PATIENCE, 'the diary task to leave Today');
    expect(await rowTitles(d)).toContain('Write report');
    expect(await sidebarCount(d, 'Today')).toBe(todayBefore - 1);
    await (await control(d, 'textbox', 'Search')).sendKeys('Dear', Key.ENTER);
    await sleep(1_000);
    expect(await rowTitles(d)).not.toContain('Dear diary');
    await retype(await control(d, 'textbox', 'Search'));

    // Its reminder rings without naming it.
    await d.wait(async () => (await toasts(d)).includes('Reminder'), 180_000, 'the diary reminder');
    expect(await toasts(d)).not.toContain('Dear diary');

    // Relock straight away; open the diary, hide and show the window: closed again.
    await openSettingsPage(d, 'App lock');
    await pick(d, 'Lock again', 'Straight away');
    await closeSettings(d);
    await openSidebarItem(d, 'Diary');
    await text(d, 'Diary is locked');
    await typeInto(d, 'List passcode', '1111');
    await (await control(d, 'button', 'Unlock')).click();
    await text(d, "That's not it.");
    await typeInto(d, 'List passcode', '2468');
    await (await control(d, 'button', 'Unlock')).click();
    await d.wait(async () => (await rowTitles(d)).includes('Dear diary'), PATIENCE, 'the diary opened');
    await hideAndShow(p);
    await text(d, 'Diary is locked');

    // The app lock: a passcode chosen when it is turned on; hiding covers the window.
    await openSettingsPage(d, 'App lock');
    await shot(d, 'settings-lock-light');
    await turnAppLockOn(d, '1357');
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme('dark');`);
    await shot(d, 'settings-lock-dark');
    await closeSettings(d);
    await hideAndShow(p);
    await control(d, 'dialog', 'Quorvane is locked');
    await shot(d, 'cover-dark');
    await unlockCover(d, '0000');
    await text(d, "That's not it.");
    expect(await controls(d, 'dialog', 'Quorvane is locked')).toHaveLength(1);
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme('light');`);
    await shot(d, 'cover-light');
    await unlockCover(d, '1357');
    await gone(d, 'dialog', 'Quorvane is locked');

    // After a restart both locks hold.
    await sleep(2_500);
    await exitProgram(p);
    await p.stop();
    p = await startHydrated(env);
    d = p.driver;
    await control(d, 'dialog', 'Quorvane is locked');
    await unlockCover(d, '1357');
    await gone(d, 'dialog', 'Quorvane is locked');
    await openSidebarItem(d, 'Today');
    await d.wait(async () => (await rowTitles(d)).includes('Write report'), PATIENCE, 'Today drawn');
    expect(await rowTitles(d)).not.toContain('Dear diary');
    await openSidebarItem(d, 'Diary');
    await text(d, 'Diary is locked');
  }, 420_000);

  it('keeps a list’s lock behind its passcode in the list editor, and lets no key through the cover', async () => {
    const env = freshHome();
    const p = await startHydrated(env);
    const d = p.driver;
    await inPage(
      d,
      `const s = window.__quorvaneAutomation.store.getState();
         const diary = s.addList('Diary');
         const work = s.addList('Work');
         const two = (n) => String(n).padStart(2, '0');
         const now = new Date();
         const date = now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' + two(now.getDate());
         s.addTask({ title: 'Dear diary', listId: diary.id, due: { date, time: null } });
         s.addTask({ title: 'Write report', listId: work.id, due: { date, time: null } });
         return null;`,
    );
    await openSidebarItem(d, 'Today');
    await d.wait(async () => (await rowTitles(d)).includes('Dear diary'), PATIENCE, 'Today drawn');
    const editList = async () => {
      await (await control(d, 'button', 'Options for Diary')).click();
      await (await control(d, 'menuitem', 'Edit list')).click();
      const editor = await control(d, 'dialog', 'Edit list');
      await (await find(d, "//dialog[@open]//summary[contains(., 'Privacy')]")).click();
      return editor;
    };

    // Lock the diary with its own passcode, open it, and lock again with "Lock now".
    await lockWithOwnPasscode(d, await editList(), '2468');
    await d.wait(async () => (await toasts(d)).includes('List locked'), PATIENCE, 'the locked toast');
    await openSidebarItem(d, 'Diary');
    await typeInto(d, 'List passcode', '2468');
    await (await control(d, 'button', 'Unlock')).click();
    await d.wait(async () => (await rowTitles(d)).includes('Dear diary'), PATIENCE, 'the diary opened');
    await openSettingsPage(d, 'App lock');
    await (await control(d, 'button', 'Lock now')).click();
    await closeSettings(d);
    await text(d, 'Diary is locked');

    // The editor of the closed list offers no choice of lock until its passcode is given.
    const editor = await editList();
    expect(await controls(d, 'combobox', 'Lock*', editor)).toHaveLength(0);
    await shot(d, 'list-editor-lock-asks');
    await (await control(d, 'textbox', 'List passcode', editor)).sendKeys('1111');
    await (await control(d, 'button', 'Unlock', editor)).click();
    await text(d, "That's not it.");
    expect(await controls(d, 'combobox', 'Lock*', editor)).toHaveLength(0);
    await (await control(d, 'textbox', 'List passcode', editor)).sendKeys('2468', Key.ENTER);
    await pick(d, 'Lock*', 'Off');
    await (await control(d, 'button', 'Save', editor)).click();
    await (await control(d, 'button', 'Remove lock')).click();
    await d.wait(async () => (await toasts(d)).includes('Lock removed'), PATIENCE, 'the lock removed');

    // Lock it again, then turn the app lock on and choose a task before covering the window.
    await lockWithOwnPasscode(d, await editList(), '1234');
    await openSettingsPage(d, 'App lock');
    await turnAppLockOn(d, '1357');
    await closeSettings(d);
    await openSidebarItem(d, 'Today');
    await (await find(d, "//li[@data-task-id][@aria-label='Write report']")).click();
    await d.wait(async () => (await inPage<string | null>(d, 'return window.__quorvaneAutomation.uiStore.getState().selectedTaskId;')) !== null, PATIENCE, 'the task chosen');
    await openSettingsPage(d, 'App lock');
    await (await control(d, 'button', 'Lock now')).click();
    await control(d, 'dialog', 'Quorvane is locked');

    // Under the cover: Delete, n and Ctrl+K with the focus on the page, and a drag over it.
    await inPage(d, '(document.activeElement instanceof HTMLElement) && document.activeElement.blur(); return null;');
    await d.actions().sendKeys(Key.DELETE).perform();
    await d.actions().sendKeys('n').perform();
    await d.actions().keyDown(Key.CONTROL).sendKeys('k').keyUp(Key.CONTROL).perform();
    const cover = await control(d, 'dialog', 'Quorvane is locked');
    await d.actions().move({ origin: cover, x: 10, y: 10 }).press().move({ origin: cover, x: 200, y: 200 }).release().perform();
    await drawn(d);
    const behind = () => inPage<string[]>(d, `return [...document.querySelectorAll('dialog[open]')].map((el) => el.getAttribute('aria-label') || el.textContent.slice(0, 40));`);
    expect(await behind()).toEqual(['Quorvane is locked']);
    await unlockCover(d, '1357');
    await gone(d, 'dialog', 'Quorvane is locked');
    await drawn(d);
    expect(await behind()).toEqual([]);
    expect(await rowTitles(d)).toContain('Write report');
    expect(await controls(d, 'dialog', 'Delete this task?')).toHaveLength(0);
  }, 300_000);
});
