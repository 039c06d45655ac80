import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { By, type WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, frameDrawn, gone, shots, text } from './find';
import { freshPlainHome, inPage, useProgram } from './harness';
import { PATIENCE } from './patience';

// Six weeks of work put in the store, then the weekly review, the statistics and a summary read
// as a person reads them.

const programs = useProgram();

/** One finished task on each of the last 42 days, two overdue tasks, one coming up and one undated. */
async function seedSixWeeks(d: WebDriver): Promise<void> {
  await inPage(
    d,
    `const { store } = window.__quorvaneAutomation;
     while (!store.getState().hydrated) await new Promise((r) => setTimeout(r, 50));
     const day = (n) => { const d = new Date(); d.setHours(15, 0, 0, 0); d.setDate(d.getDate() + n); return d; };
     const ymd = (d) => d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' + String(d.getDate()).padStart(2, '0');
     const add = (title, patch) => {
       const task = store.getState().addTask({ title });
       const tasks = new Map(store.getState().tasks);
       tasks.set(task.id, { ...task, ...patch });
       store.setState({ tasks });
     };
     for (let n = 42; n >= 1; n--) add('Finished ' + n + ' days ago', { status: 'done', completedAt: day(-n).getTime(), createdAt: day(-n - 1).getTime(), updatedAt: day(-n).getTime() });
     add('Renew passport', { due: { date: ymd(day(-3)), time: null }, createdAt: day(-44).getTime() });
     add('Call the plumber', { due: { date: ymd(day(-5)), time: null }, createdAt: day(-44).getTime() });
     add('Book flights', { due: { date: ymd(day(2)), time: null } });
     add('Learn to juggle', {});
     return true;`,
  );
}

const taskTitled = (d: WebDriver, title: string) =>
  inPage<{ status: string; deleted: boolean } | null>(d, `return [...window.__quorvaneAutomation.store.getState().tasks.values()].find((t) => t.title === ${JSON.stringify(title)}) ?? null;`);

const settingsValue = (d: WebDriver, key: string) => inPage<unknown>(d, `return [...window.__quorvaneAutomation.store.getState().settings.values()][0]?.[${JSON.stringify(key)}] ?? null;`);

describe('reviews, statistics and summaries in the real program', () => {
  it('reviews last week, tidies the overdue tasks, and reads statistics and a summary', async () => {
    const home = freshPlainHome();
    const saved = join(home.HOME!, 'summary.md');
    const program = await programs.start({ ...home, QUORVANE_TEST_DIALOG: JSON.stringify({ save: [saved] }) });
    const d = program.driver;
    await frameDrawn(d);
    await seedSixWeeks(d);

    // The rail says a review waits.
    await (await control(d, 'button', 'Review (ready)')).click();
    await text(d, 'You completed 7 tasks last week');
    expect(await (await text(d, 'overdue tasks to sort out')).getText()).toContain('2 overdue tasks to sort out.');
    await text(d, 'Completed · 7');
    await text(d, 'Overdue · 2');
    await text(d, 'Learn to juggle');
    await shots(d, 'review');

    // The week as a share picture.
    await (await control(d, 'button', 'Share as a card')).click();
    const card = await control(d, 'dialog', 'Your week as a card');
    expect(await (await control(d, 'img', 'My week, *', card)).getAttribute('aria-label')).toContain('7 tasks done');
    await control(d, 'button', 'Save picture', card);
    await shots(d, 'review-card');
    await (await control(d, 'button', 'Close', card)).click();
    await gone(d, 'dialog', 'Your week as a card');

    // The tidy-up lines: one finished from here, one deleted and brought back.
    await (await control(d, 'button', 'Mark “Learn to juggle” done')).click();
    await gone(d, 'button', 'Mark “Learn to juggle” done');
    expect(await taskTitled(d, 'Learn to juggle')).toMatchObject({ status: 'done' });
    await (await control(d, 'button', 'Delete “Call the plumber”')).click();
    await text(d, 'Task deleted, from reviews and history too');
    await text(d, 'Overdue · 1');
    expect(await taskTitled(d, 'Call the plumber')).toMatchObject({ deleted: true });
    await (await control(d, 'button', 'Undo')).click();
    await text(d, 'Overdue · 2');
    expect(await taskTitled(d, 'Call the plumber')).toMatchObject({ deleted: false, status: 'open' });

    await (await control(d, 'button', 'Postpone all to today')).click();
    await text(d, '2 tasks moved to today');
    await text(d, 'Nothing overdue. Nice.');

    await (await control(d, 'button', 'Done reviewing')).click();
    await text(d, 'Reviewed.');
    expect(await settingsValue(d, 'reviewDismissedFor')).toMatch(/^\d{4}-\d{2}-\d{2}$/);
    await control(d, 'button', 'Review');

    // Statistics: the last 30 days, then everything.
    await (await control(d, 'button', 'Statistics')).click();
    const range = await control(d, 'combobox', 'Range');
    await range.findElement(By.css('option[value="30d"]')).click();
    await text(d, 'completed in 30 days');
    await range.findElement(By.css('option[value="all"]')).click();
    await text(d, 'Everything since');
    await shots(d, 'stats');

    // Last week's summary, copied.
    await (await control(d, 'button', 'Summary')).click();
    const period = await control(d, 'combobox', 'Period');
    await period.findElement(By.css('option[value="last_week"]')).click();
    await text(d, '7 done · 0 undone');
    await (await control(d, 'button', 'Copy')).click();
    await d.wait(async () => (await inPage<string>(d, `return document.body.innerText;`)).match(/Copied|Copy failed/) !== null, PATIENCE, 'the copy to be told');
    await shots(d, 'summary');
    await (await control(d, 'button', 'Save as')).click();
    await d.wait(() => existsSync(saved), PATIENCE, 'the summary saved where the dialog answered');
    expect(readFileSync(saved, 'utf8')).toMatch(/Finished \d+ days ago/);
  }, 180_000);
});
