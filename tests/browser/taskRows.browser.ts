import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser, type Opened } from './browserKit';

const kit = useBrowser();

async function openFilled(tasks = 60): Promise<Opened> {
  const opened = await kit.openSeeded({ tasks });
  await opened.page.locator('li[data-task-id]').nth(3).waitFor();
  return opened;
}

const order = (page: Page) => page.locator('li[data-task-id]').evaluateAll((all) => all.map((li) => li.getAttribute('data-task-id')));

async function centre(page: Page, n: number): Promise<{ x: number; y: number }> {
  const box = (await page.locator('li[data-task-id]').nth(n).boundingBox())!;
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

describe('dragging rows with a real mouse', () => {
  it('takes a press that moves 3 px as a click: the row opens and nothing moves', async () => {
    const { page, close } = await openFilled();
    const before = await order(page);
    const at = await centre(page, 1);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.mouse.move(at.x + 3, at.y + 3);
    await page.mouse.up();
    await expect.poll(() => page.locator('li[data-task-id]').nth(1).getAttribute('aria-current')).toBe('true');
    expect(await order(page)).toEqual(before);
    await close();
  });

  it('drops nothing after Escape, and shows the ghost only while the drag lasts', async () => {
    const { page, close } = await openFilled();
    const before = await order(page);
    const from = await centre(page, 3);
    const to = await centre(page, 0);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y - 8, { steps: 6 });
    await expect.poll(() => page.locator('.drag-ghost').count()).toBe(1);
    expect(await page.evaluate(() => document.documentElement.classList.contains('is-dragging-task'))).toBe(true);
    await page.keyboard.press('Escape');
    await page.mouse.up();
    expect(await page.locator('.drag-ghost').count()).toBe(0);
    expect(await page.evaluate(() => document.documentElement.classList.contains('is-drag-cancelled'))).toBe(true);
    expect(await order(page)).toEqual(before);
    await close();
  });

  it('lets the wheel scroll the list under a drag, selects no text, and drops where the pointer is after the scroll', async () => {
    const { page, close } = await openFilled(200);
    await page.setViewportSize({ width: 1280, height: 600 });
    await page.getByRole('button', { name: 'listaaaaaaa1', exact: true }).click();
    await page.getByRole('heading', { level: 1, name: 'listaaaaaaa1' }).waitFor();
    const scroller = page.locator('.task-list__scroll');
    await expect.poll(() => scroller.evaluate((el) => el.scrollHeight > el.clientHeight + 400)).toBe(true);
    const moved = (await order(page))[0]!;
    const from = await centre(page, 0);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(from.x, from.y + 120, { steps: 8 });
    await expect.poll(() => page.locator('.drag-ghost').count()).toBe(1);
    await page.mouse.wheel(0, 300);
    await expect.poll(() => scroller.evaluate((el) => el.scrollTop)).toBeGreaterThan(200);
    await page.mouse.move(from.x, from.y + 124, { steps: 2 });
    expect(await page.evaluate(() => window.getSelection()?.toString() ?? '')).toBe('');
    // The task goes before the first row whose middle lies below the pointer, found after the scroll.
    const before = await page.evaluate(
      (y) =>
        [...document.querySelectorAll('li[data-task-id]')]
          .find((li) => {
            const r = li.getBoundingClientRect();
            return r.top + r.height / 2 > y;
          })
          ?.getAttribute('data-task-id'),
      from.y + 124,
    );
    await page.mouse.up();
    await expect.poll(async () => (await order(page)).indexOf(moved)).toBeGreaterThan(3);
    const after = await order(page);
    expect(after[after.indexOf(moved) + 1]).toBe(before);
    // Once let go, the pointer reaches the rows again.
    expect(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('li[data-task-id]') !== null, { x: from.x, y: from.y })).toBe(true);
    await close();
  });
});
