import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser, type Opened } from './browserKit';

const kit = useBrowser();

const openPage = (tasks = 0, storage: Record<string, string> = {}): Promise<Opened> => kit.openSeeded({ tasks, storage });

const nav = (page: Page) => page.getByRole('navigation', { name: 'Views' });
const chips = (page: Page) => page.getByRole('list', { name: 'Read as' }).getByRole('listitem');
const options = (page: Page) => page.getByRole('listbox', { name: 'Suggestions' }).getByRole('option');

/** What the pointer shows at a point of the window and whether text there can be selected. */
const lookAt = (page: Page, x: number, y: number) =>
  page.evaluate(
    ([px, py]) => {
      const style = getComputedStyle(document.elementFromPoint(px!, py!)!);
      return { cursor: style.cursor, userSelect: style.userSelect, selected: window.getSelection()?.toString() ?? '' };
    },
    [x, y],
  );

describe('typing into the add field', () => {
  it('shows chips while typing, suggests tags and lists, and keeps an undone date as text', async () => {
    const { page, errors, close } = await openPage();
    const field = page.getByRole('textbox', { name: 'Add a task to Today' });
    for (const text of ['Seed one #work ', 'Seed two #world ~"Summer trip" ']) {
      await field.fill(text);
      await field.press('Enter');
      await expect.poll(() => field.inputValue()).toBe('');
    }

    // Typing #wo with the tags work and world: both, then the create entry; Tab takes the first.
    await field.pressSequentially('Plan #wo');
    await expect.poll(() => options(page).allTextContents()).toEqual(['#work', '#world', 'Create “wo”']);
    await field.press('Tab');
    expect(await field.inputValue()).toBe('Plan #work ');
    expect(await field.evaluate((el: HTMLInputElement) => el.selectionStart)).toBe('Plan #work '.length);
    await expect.poll(() => chips(page).allTextContents()).toEqual(['Plan', '#work']);

    // A list is inserted quoted; an unknown one is offered to be created.
    await field.pressSequentially('~Sum');
    await expect.poll(() => options(page).allTextContents()).toEqual(['Summer trip']);
    await field.press('Enter');
    expect(await field.inputValue()).toBe('Plan #work ~"Summer trip" ');
    await field.pressSequentially('~Zz');
    await expect.poll(() => options(page).allTextContents()).toEqual(['Create list “Zz”']);
    // Escape dismisses the suggestions of this token only; Escape again clears the field.
    await field.press('Escape');
    await expect.poll(() => options(page).count()).toBe(0);
    await field.press('Escape');
    expect(await field.inputValue()).toBe('');
    await expect.poll(() => chips(page).count()).toBe(0);

    // Undoing the date chip of "Meet Friday" leaves it in the title, and no date is read.
    await field.pressSequentially('Meet Friday');
    await expect.poll(() => chips(page).count()).toBe(2);
    await page.getByRole('button', { name: /^Keep as text/ }).click();
    await expect.poll(() => chips(page).count()).toBe(0);
    await field.press('Enter');
    await page.getByRole('listitem', { name: 'Meet Friday' }).waitFor();
    expect(errors).toEqual([]);
    await close();
  });
});

describe('the sidebar', () => {
  it('shows for each smart view the count of open tasks that view lists', async () => {
    const { page, errors, close } = await openPage(120);
    await page.locator('li[data-task-id]').first().waitFor();
    for (const name of ['Inbox', 'Today', 'Tomorrow', 'Next 3 days', 'Next 7 days']) {
      const button = nav(page).getByRole('button', { name, exact: true });
      await button.click();
      await page.getByRole('heading', { level: 1, name }).waitFor();
      const shown = await page.locator('li[data-task-id]').count();
      const counted = await button.evaluate((b) => Number(b.querySelector('.nav-item__count')?.textContent ?? '0'));
      expect([name, counted]).toEqual([name, shown]);
    }
    expect(errors).toEqual([]);
    await close();
  });

  it('opens a folded folder held under a dragged task, and drops a list into a folder', async () => {
    const { page, errors, close } = await openPage();
    await page.getByRole('button', { name: 'New list' }).click();
    await page.getByRole('textbox', { name: 'Name' }).fill('Garden');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await page.getByRole('heading', { level: 1, name: 'Garden' }).waitFor();
    await page.getByRole('button', { name: 'New folder' }).click();
    await page.getByRole('textbox', { name: 'Folder name' }).fill('Home');
    await page.getByRole('textbox', { name: 'Folder name' }).press('Enter');
    const folder = page.getByRole('button', { name: /^Home, / });
    await folder.waitFor();

    // A list dropped on the folder goes in, and Undo takes it out again.
    const list = nav(page).getByRole('button', { name: 'Garden', exact: true });
    const from = (await list.boundingBox())!;
    const to = (await folder.boundingBox())!;
    await page.mouse.move(from.x + 20, from.y + from.height / 2);
    await page.mouse.down();
    // Over the sidebar and the page's heading alike, the drag shows its hand and selects no text.
    const heading = (await page.getByRole('heading', { level: 1, name: 'Garden' }).boundingBox())!;
    await page.mouse.move(heading.x + 10, heading.y + heading.height / 2, { steps: 6 });
    expect(await lookAt(page, heading.x + 10, heading.y + heading.height / 2)).toEqual({ cursor: 'grabbing', userSelect: 'none', selected: '' });
    await page.mouse.move(to.x + 20, to.y + to.height / 2, { steps: 6 });
    expect(await lookAt(page, to.x + 20, to.y + to.height / 2)).toEqual({ cursor: 'grabbing', userSelect: 'none', selected: '' });
    // The folder under the pointer is marked as the place of the drop before the release.
    expect(await folder.evaluate((b) => b.closest('[data-drop-target]')!.className)).toContain('nav-item--drop');
    await page.mouse.up();
    await page.getByRole('button', { name: 'Home, 1 list' }).waitFor();
    // Released, the page is under the pointer again.
    expect((await lookAt(page, to.x + 20, to.y + to.height / 2)).cursor).not.toBe('grabbing');
    await page.getByRole('button', { name: 'Undo' }).click();
    await page.getByRole('button', { name: 'Home, 0 lists' }).waitFor();

    // Folded, it opens once a dragged item has stayed over it for a moment, and only then.
    await page.getByRole('button', { name: 'Home, 0 lists' }).click();
    expect(await page.getByRole('button', { name: 'Home, 0 lists' }).getAttribute('aria-expanded')).toBe('false');
    const start = (await list.boundingBox())!;
    const folded = (await page.getByRole('button', { name: 'Home, 0 lists' }).boundingBox())!;
    await page.mouse.move(start.x + 20, start.y + start.height / 2);
    await page.mouse.down();
    await page.mouse.move(folded.x + 20, folded.y + folded.height / 2, { steps: 6 });
    // Not at once: the folder waits for the item to stay (a wait here would only race that delay).
    expect(await page.getByRole('button', { name: 'Home, 0 lists' }).getAttribute('aria-expanded')).toBe('false');
    await expect.poll(() => page.getByRole('button', { name: 'Home, 0 lists' }).getAttribute('aria-expanded'), { timeout: 3000 }).toBe('true');
    // Escape ends the drag without a drop.
    await page.keyboard.press('Escape');
    await page.mouse.up();
    expect(await page.getByRole('button', { name: 'Home, 0 lists' }).count()).toBe(1);
    expect(errors).toEqual([]);
    await close();
  });

  it('starts at a stored width within its bounds, moves by arrow keys and stores it', async () => {
    const { page, close } = await openPage(0, { 'quorvane.sidebarWidth': '1000', 'quorvane.detailWidth': '250' });
    const width = () => page.getByRole('complementary', { name: 'Sidebar' }).evaluate((el) => Math.round(el.getBoundingClientRect().width));
    await expect.poll(width).toBe(480);
    // A detail width outside 300 to 720 is not applied.
    expect(await page.evaluate(() => document.documentElement.style.getPropertyValue('--task-detail-w'))).toBe('');
    const handle = page.getByRole('separator', { name: 'Resize the sidebar' });
    await handle.focus();
    await handle.press('ArrowLeft');
    await expect.poll(width).toBe(464);
    expect(await page.evaluate(() => localStorage.getItem('quorvane.sidebarWidth'))).toBe('464');
    await handle.dblclick();
    await expect.poll(width).toBe(248);
    await page.setViewportSize({ width: 1280, height: 800 });
    const box = (await handle.boundingBox())!;
    await page.mouse.move(box.x + 3, box.y + 100);
    await page.mouse.down();
    await page.mouse.move(box.x - 200, box.y + 100, { steps: 4 });
    // Wherever the pointer goes while resizing, it shows the resize arrows and selects no text.
    expect(await lookAt(page, box.x - 200, box.y + 100)).toEqual({ cursor: 'col-resize', userSelect: 'none', selected: '' });
    // The sidebar follows the pointer before the release.
    expect(await width()).toBe(200);
    await page.mouse.up();
    await expect.poll(width).toBe(200);
    expect((await lookAt(page, box.x - 200, box.y + 100)).cursor).not.toBe('col-resize');
    expect(await page.evaluate(() => localStorage.getItem('quorvane.sidebarWidth'))).toBe('200');
    // After the drag the width is the stored one again, which the keys move.
    await handle.press('ArrowRight');
    await expect.poll(width).toBe(216);
    // A double click right after a drag still resets the width.
    await handle.dblclick();
    await expect.poll(width).toBe(248);
    await close();
  });

  it('sizes the docked details by dragging their edge, and lets them float when dragged past the line', async () => {
    const { page, close } = await openPage(0);
    await page.setViewportSize({ width: 1500, height: 800 });
    const handle = page.getByRole('separator', { name: 'Resize the details' });
    const width = async () => Number(await handle.getAttribute('aria-valuenow'));
    const box = (await handle.boundingBox())!;
    await page.mouse.move(box.x + 3, box.y + 100);
    await page.mouse.down();
    await page.mouse.move(box.x - 117, box.y + 100, { steps: 4 });
    // The column follows the pointer before the release: from the pointer to the window's edge.
    const dragged = Math.round(1500 - (box.x - 117));
    await expect.poll(width).toBe(dragged);
    await page.mouse.up();
    await expect.poll(() => page.evaluate(() => localStorage.getItem('quorvane.detailWidth'))).toBe(String(dragged));
    // After the drag the stored width is in charge again, which the keys move.
    await handle.press('ArrowRight');
    await expect.poll(width).toBe(dragged - 16);
    const again = (await handle.boundingBox())!;
    await page.mouse.move(again.x + 3, again.y + 100);
    await page.mouse.down();
    await page.mouse.move(1500 - 100, again.y + 100, { steps: 4 });
    await page.mouse.up();
    await page.getByText('Details now open as a pop-up.', { exact: false }).waitFor();
    await expect.poll(() => handle.count()).toBe(0);
    await close();
  });
});
