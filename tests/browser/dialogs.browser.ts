import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { useBrowser } from './browserKit';

let page: Page;

const kit = useBrowser();

beforeEach(async () => {
  page = await kit.browser.newPage();
  page.setDefaultTimeout(10_000);
  await page.goto(`${kit.origin}/fixture/frame.html`);
  await page.waitForSelector('.app .rail__item');
});

/** Where the toast is: "frame", the class list of the dialog that holds it, or "none". */
function toastPlace(): Promise<string> {
  return page.evaluate(() => {
    const toast = document.querySelector('.toast');
    if (!toast) return 'none';
    const dialog = toast.closest('dialog');
    return dialog ? dialog.className : toast.closest('.app') ? 'frame' : 'elsewhere';
  });
}

/** Whether a click at the middle of the toast would reach it (not the backdrop of a modal). */
function toastOnTop(): Promise<boolean> {
  return page.evaluate(() => {
    const toast = document.querySelector('.toast');
    if (!toast) return false;
    const r = toast.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return hit !== null && toast.contains(hit);
  });
}

function openDialogs(): Promise<string[]> {
  return page.evaluate(() => [...document.querySelectorAll('dialog[open]')].map((d) => d.className));
}

describe('dialogs and the toast in the browser', () => {
  it('keeps the toast in the top-most open dialog, above its backdrop, as dialogs open and close', async () => {
    await page.evaluate(() => window.frameUnderTest.ui.getState().showToast('Saved', undefined, true));
    await page.waitForSelector('.toast');
    expect(await toastPlace()).toBe('frame');
    expect(await toastOnTop()).toBe(true);

    await page.evaluate(() => window.frameUnderTest.openEditor());
    await page.waitForSelector('dialog.dialog--editor[open] .toast');
    expect(await toastOnTop()).toBe(true);

    // A confirmation opened from inside the editor stacks above it and takes the toast along.
    await page.click('.editor__ask');
    await page.waitForSelector('dialog.dialog--confirm[open] .toast');
    expect(await openDialogs()).toEqual(['dialog dialog--confirm', 'dialog dialog--editor']);
    expect(await toastOnTop()).toBe(true);
    // The editor below is inert while the confirmation is up.
    expect(await page.evaluate(() => document.elementFromPoint(5, 5)?.closest('dialog')?.className ?? 'none')).toBe('dialog dialog--confirm');

    await page.click('dialog.dialog--confirm .btn--primary');
    await page.waitForSelector('dialog.dialog--editor[open] .toast');
    expect(await page.evaluate(() => window.frameUnderTest.answers)).toEqual(['ok']);
    expect(await toastOnTop()).toBe(true);

    await page.click('dialog.dialog--editor .dialog__close');
    await page.waitForFunction(() => document.querySelector('.toast')?.closest('dialog') === null);
    expect(await toastPlace()).toBe('frame');
    expect(await openDialogs()).toEqual([]);
  });

  it('lets a toast that is not sticky go after five seconds, and a newer toast replace it', async () => {
    // The page's clock is the test's: seconds pass when the test says so, however busy the machine.
    await page.close();
    page = await kit.browser.newPage();
    page.setDefaultTimeout(10_000);
    await page.clock.install();
    await page.goto(`${kit.origin}/fixture/frame.html`);
    await page.waitForSelector('.app .rail__item');
    await page.clock.pauseAt(Date.now() + 60_000);
    await page.evaluate(() => window.frameUnderTest.ui.getState().showToast('First'));
    await page.waitForSelector('.toast');
    await page.clock.runFor(3000);
    await page.evaluate(() => window.frameUnderTest.ui.getState().showToast('Second'));
    await page.waitForFunction(() => document.querySelector('.toast__text')?.textContent === 'Second');
    expect(await page.locator('.toast').count()).toBe(1);
    // The first toast's timer must not take the second one down early.
    await page.clock.runFor(3000);
    expect(await page.locator('.toast__text').textContent()).toBe('Second');
    await page.clock.runFor(2500);
    await page.waitForSelector('.toast', { state: 'detached' });
  });

  it('Escape closes the top-most dialog first, then the selection, then settings, then the detail', async () => {
    await page.evaluate(() => {
      window.frameUnderTest.ui.setState({ selectedIds: ['a', 'b'], settingsOpen: true, selectedTaskId: null });
      window.frameUnderTest.openEditor();
    });
    await page.waitForSelector('dialog.dialog--editor[open]');
    await page.click('.editor__ask');
    await page.waitForSelector('dialog.dialog--confirm[open]');

    const state = () =>
      page.evaluate(() => {
        const ui = window.frameUnderTest.ui.getState();
        return {
          dialogs: [...document.querySelectorAll('dialog[open]')].map((d) => d.className),
          selected: ui.selectedIds.length,
          settings: ui.settingsOpen,
          detail: ui.selectedTaskId,
          answers: [...window.frameUnderTest.answers],
          editorCloses: window.frameUnderTest.editorCloses,
        };
      });

    // Each press undoes exactly one layer; the focus stays where the browser put it.
    const steps = [
      { dialogs: ['dialog dialog--editor'], selected: 2, settings: true, detail: null, answers: [false], editorCloses: 0 },
      { dialogs: [], selected: 2, settings: true, detail: null, answers: [false], editorCloses: 1 },
      { dialogs: [], selected: 0, settings: true, detail: null, answers: [false], editorCloses: 1 },
      { dialogs: [], selected: 0, settings: false, detail: null, answers: [false], editorCloses: 1 },
    ];
    for (const expected of steps) {
      await page.keyboard.press('Escape');
      await expect.poll(state).toEqual(expected);
    }

    await page.evaluate(() => window.frameUnderTest.ui.getState().selectTask('t1'));
    await page.keyboard.press('Escape');
    await expect.poll(async () => (await state()).detail).toBeNull();
  });

  it('a newer confirmation replaces the one on screen, which answers cancelled', async () => {
    await page.evaluate(() => window.frameUnderTest.ask('Delete the list?'));
    await page.waitForSelector('dialog.dialog--confirm[open]');
    await page.evaluate(() => window.frameUnderTest.ask('Delete the tag?'));
    await page.waitForFunction(() => document.querySelector('.confirm__title')?.textContent === 'Delete the tag?');
    expect(await page.evaluate(() => window.frameUnderTest.answers)).toEqual([false]);
    expect(await openDialogs()).toEqual(['dialog dialog--confirm']);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.frameUnderTest.answers.length === 2);
    expect(await page.evaluate(() => window.frameUnderTest.answers)).toEqual([false, false]);
    expect(await openDialogs()).toEqual([]);
  });
});
