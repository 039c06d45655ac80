import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser, type Opened } from './browserKit';

const kit = useBrowser();

async function openFilled(width: number, height: number): Promise<Opened> {
  const opened = await kit.openSeeded({ tasks: 60, viewport: { width, height } });
  await opened.page.locator('li[data-task-id]').nth(3).waitFor();
  return opened;
}

const rows = (page: Page) => page.locator('li[data-task-id]');

describe('picking rows with the mouse', () => {
  it.each(['Shift', 'Control'] as const)('%s-click picks rows and selects no text on the page', async (key) => {
    const { page, close } = await openFilled(1280, 800);
    await rows(page).nth(0).locator('.task-row__title').click();
    await page.keyboard.down(key);
    if (key === 'Shift') await rows(page).nth(2).locator('.task-row__title').click();
    else for (const n of [1, 2]) await rows(page).nth(n).locator('.task-row__title').click();
    await page.keyboard.up(key);
    expect(await page.evaluate(() => getSelection()?.toString() ?? '')).toBe('');
    const picked = await rows(page).evaluateAll((all) => all.filter((li) => li.classList.contains('task-row--picked')).length);
    expect(picked).toBe(3);
    await close();
  });
});

describe("a row's date picker", () => {
  it.each([
    ['the first row, room below', 1280, 800, 'first'],
    ['the last row in view, no room below', 1100, 700, 'last'],
  ] as const)('opens right-aligned to its button and inside the window: %s', async (_, width, height, which) => {
    const { page, close } = await openFilled(width, height);
    // The last row wholly in the window: its picker has no room below it.
    const n = which === 'first' ? 0 : await rows(page).evaluateAll((all) => all.filter((li) => li.getBoundingClientRect().bottom <= innerHeight).length - 1);
    // Held by its id: a time typed in may move the row within its list.
    const id = await rows(page).nth(n).getAttribute('data-task-id');
    const row = page.locator(`li[data-task-id="${id}"]`);
    await row.hover();
    const button = row.getByRole('button', { name: /^(Set date|Date: )/ });
    await button.click();
    const picker = page.getByRole('dialog', { name: 'Date and time' });
    await picker.waitFor();
    await expect.poll(() => picker.evaluate((el) => getComputedStyle(el).visibility)).toBe('visible');
    // Checked as opened, and again once a time grows the picker by the zone's row.
    for (const grow of [false, true]) {
      if (grow) {
        const before = (await picker.boundingBox())!.height;
        // A typed time is taken when the field is left.
        const time = picker.getByLabel('Time', { exact: true });
        await time.fill('09:30');
        await time.press('Tab');
        await expect.poll(async () => (await picker.boundingBox())!.height).toBeGreaterThan(before);
      }
      const at = (await button.boundingBox())!;
      const box = (await picker.boundingBox())!;
      expect(box.x).toBeGreaterThanOrEqual(8);
      expect(box.y).toBeGreaterThanOrEqual(8);
      expect(box.x + box.width).toBeLessThanOrEqual(width - 8);
      expect(box.y + box.height).toBeLessThanOrEqual(height - 8);
      // The time may have moved the row down: the picker goes under its button while there is room for it.
      const roomBelow = height - 8 - (at.y + at.height) >= box.height;
      if (which === 'last') expect(box.y + box.height).toBeLessThanOrEqual(at.y);
      else if (!grow || roomBelow) expect(box.y).toBeGreaterThanOrEqual(at.y + at.height);
      expect(Math.abs(box.x + box.width - (at.x + at.width))).toBeLessThanOrEqual(1);
    }
    await close();
  });
});

describe("the date picker's month by keyboard", () => {
  it.each(['Enter', 'Space'])('is one tab stop whose focused day moves with the arrows and is chosen with %s', async (key) => {
    const { page, close } = await openFilled(1280, 800);
    const id = await rows(page).nth(0).getAttribute('data-task-id');
    const row = page.locator(`li[data-task-id="${id}"]`);
    await row.hover();
    const dateButton = row.getByRole('button', { name: /^(Set date|Date: )/ });
    const was = await dateButton.getAttribute('aria-label');
    await dateButton.click();
    const picker = page.getByRole('dialog', { name: 'Date and time' });
    const month = picker.getByRole('group');
    const inMonth = () => month.evaluate((el) => el.contains(document.activeElement));
    await expect.poll(() => picker.evaluate((el) => el.contains(document.activeElement))).toBe(true);
    for (let tabs = 0; !(await inMonth()) && tabs < 10; tabs += 1) await page.keyboard.press('Tab');
    expect(await inMonth()).toBe(true);
    // Tab leaves the month at once for the first quick day; Shift+Tab comes back to the same day.
    const day = await page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Today');
    await page.keyboard.press('Shift+Tab');
    expect(await page.evaluate(() => document.activeElement?.getAttribute('aria-label'))).toBe(day);
    await page.keyboard.press('ArrowRight');
    expect(await page.evaluate(() => document.activeElement?.getAttribute('aria-label'))).not.toBe(day);
    await page.keyboard.press(key);
    await picker.waitFor({ state: 'detached' });
    // The task moved to the next day: gone from Today, or, when late, showing its new day.
    await expect.poll(async () => (await row.count()) === 0 || (await dateButton.getAttribute('aria-label')) !== was).toBe(true);
    await close();
  });
});
