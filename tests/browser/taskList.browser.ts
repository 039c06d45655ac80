import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser, type Opened } from './browserKit';

const kit = useBrowser();

const COUNT = 400;

/** The main page over a stored snapshot of `COUNT` tasks, two in three of them dated. */
async function openFilled(): Promise<Opened> {
  const opened = await kit.openSeeded({ tasks: COUNT });
  await opened.page.getByRole('listitem').first().waitFor();
  return opened;
}

const rows = (page: Page) => page.locator('li[data-task-id]');
const view = (page: Page, name: string) => page.getByRole('navigation', { name: 'Views' }).getByRole('button', { name, exact: true });

describe('the task list page with a few hundred tasks', () => {
  it('opens on Today, grouped by day, and draws every view in steps of 200', async () => {
    const { page, errors, close } = await openFilled();
    // Due days run from three days ago to ten ahead: Today holds the overdue days and today.
    const groups = await page.getByRole('region').evaluateAll((all) => all.filter((g) => g.querySelector('li[data-task-id]')).map((g) => g.getAttribute('aria-label')));
    expect(groups).toEqual(['Overdue', 'Today']);
    const dated = Array.from({ length: COUNT }, (_, i) => i).filter((i) => i % 3 !== 0);
    expect(await rows(page).count()).toBe(dated.filter((i) => (i % 14) - 3 <= 0).length);

    await view(page, 'All tasks').click();
    await page.getByRole('heading', { level: 1, name: 'All tasks' }).waitFor();
    // The first rows come a screenful a frame until the page's budget is drawn.
    await expect.poll(() => rows(page).count()).toBeGreaterThanOrEqual(200);
    const first = await rows(page).count();
    expect(first).toBeLessThan(COUNT);
    // Every show-more button draws more, until all are there.
    for (let i = 0; i < 20 && (await page.getByRole('button', { name: /^Show \d+ more/ }).count()) > 0; i++) {
      await page
        .getByRole('button', { name: /^Show \d+ more/ })
        .first()
        .click();
    }
    expect(await rows(page).count()).toBe(COUNT);
    expect(errors).toEqual([]);
    await close();
  });

  it('adds typed tasks with their date and tag, and keeps a list in sections with a folded one', async () => {
    const { page, errors, close } = await openFilled();
    const field = page.getByRole('textbox', { name: 'Add a task to Today' });
    await field.fill('Buy milk tomorrow #shop ');
    await field.press('Enter');
    await expect.poll(() => field.inputValue()).toBe('');
    await view(page, 'Tomorrow').click();
    const row = page.getByRole('listitem', { name: 'Buy milk' });
    await row.waitFor();
    expect(await row.textContent()).toContain('#shop');

    await view(page, 'listaaaaaaa1').click();
    await page.getByRole('button', { name: 'List options' }).click();
    await page.getByRole('menuitem', { name: 'Add section' }).click();
    await page.getByRole('textbox', { name: 'Section name' }).fill('Later');
    await page.getByRole('textbox', { name: 'Section name' }).press('Enter');
    await page.getByRole('button', { name: 'Hide Later' }).click();
    await page.getByRole('button', { name: 'Show Later' }).waitFor();
    expect(await page.evaluate(() => localStorage.getItem('quorvane.collapsedSections'))).toMatch(/^\["[\w-]+"\]$/);
    expect(errors).toEqual([]);
    await close();
  });
});
