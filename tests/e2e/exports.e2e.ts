// Getting things out of the real program as a person does: a list saved as Markdown, every task as
// a CSV file, Today and the year in review opened for printing. The saved files are read back; the
// printable pages are turned into PDF by a headless browser and into pictures, to look at.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parse } from 'csv-parse/sync';
import type { WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { yearReviewYear } from '../../web/model/yearOffer';
import { control, frameDrawn, text } from './find';
import { desktopHome, inPage, useProgram, type DesktopHome } from './harness';
import { PATIENCE } from './patience';

const programs = useProgram();

interface Home extends DesktopHome {
  /** The cache's folder that printable pages are written to. */
  readonly exports: string;
}

function home(): Home {
  const h = desktopHome('saved-export');
  return { ...h, exports: join(h.env.XDG_CACHE_HOME!, 'app.quorvane.desktop', 'exports') };
}

/**
 * A shopping list, today's tasks (one overdue, one with a time, one done) and a year of finished
 * tasks with a resolution and a journal line, so that every printed page has something on it.
 */
async function seed(d: WebDriver): Promise<void> {
  await inPage(
    d,
    `const { store } = window.__quorvaneAutomation;
     while (!store.getState().hydrated) await new Promise((r) => setTimeout(r, 50));
     const s = store.getState();
     const ymd = (d) => d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' + String(d.getDate()).padStart(2, '0');
     const now = new Date();
     const today = ymd(now);
     const yesterday = ymd(new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1));
     const patch = (task, fields) => {
       const tasks = new Map(store.getState().tasks);
       tasks.set(task.id, { ...tasks.get(task.id), ...fields });
       store.setState({ tasks });
     };
     const shop = s.addList('Weekend shop');
     s.addTasks([{ title: 'Oat milk', listId: shop.id }, { title: 'Sourdough bread', listId: shop.id }, { title: 'Fish & chips for "Friday"', listId: shop.id }]);
     const eggs = s.addTask({ title: 'Eggs', listId: shop.id });
     patch(eggs, { status: 'done', completedAt: Date.now() - 60_000 });
     const plants = s.addTask({ title: 'Water the plants' });
     patch(plants, { due: { date: today, time: '09:30' } });
     const dentist = s.addTask({ title: 'Call the dentist' });
     patch(dentist, { due: { date: today, time: null } });
     const passport = s.addTask({ title: 'Renew passport' });
     patch(passport, { due: { date: yesterday, time: null } });
     // A year of work: three times a month since January, at different times of day.
     const year = now.getMonth() === 0 ? now.getFullYear() - 1 : now.getFullYear();
     const titles = ['Water the plants', 'Run 5 km', 'Pay the rent', 'Clean the bathroom'];
     for (let month = 0; month < 12; month++) {
       for (let i = 0; i < 3; i++) {
         const at = new Date(year, month, 3 + i * 9, [8, 13, 19][i], 15);
         if (at.getTime() >= Date.now()) continue;
         const t = s.addTask({ title: titles[(month + i) % titles.length] });
         patch(t, { status: 'done', completedAt: at.getTime(), createdAt: at.getTime() - 86_400_000, updatedAt: at.getTime() });
       }
     }
     s.addGoal({ title: 'Read 12 books', unit: 'books', target: 12, perWeek: 1, startValue: 5, icon: '📚', color: '#8b5cf6', startDate: year + '-01-01', endDate: year + '-12-31' });
     s.setDayNote(year + '-06-14', 'Finished the garden bench.');
     return null;`,
  );
}

async function menuEntry(d: WebDriver, menu: string, ...path: string[]): Promise<void> {
  await (await control(d, 'button', menu)).click();
  for (const entry of path) {
    const item = await control(d, 'menuitem', entry);
    // The list's menu is long: its export entries sit low and it scrolls inside the window.
    await d.executeScript(`arguments[0].scrollIntoView({ block: 'nearest' });`, item);
    await item.click();
  }
}

/** Waits for the file the save dialog answered with, reads it and clears the place for the next save. */
async function takeSaved(d: WebDriver, path: string): Promise<string> {
  await d.wait(() => existsSync(path) && statSync(path).size > 0, PATIENCE, 'the file saved where the dialog answered');
  const body = readFileSync(path, 'utf8');
  rmSync(path);
  return body;
}

const openedLines = (h: Home) => (existsSync(h.opened) ? readFileSync(h.opened, 'utf8').split('\n').filter(Boolean) : []);

/** The page handed to the opener after `before` calls: a file in the cache's exports folder. */
async function openedPage(d: WebDriver, h: Home, before: number): Promise<string> {
  await d.wait(() => openedLines(h).length > before, PATIENCE, 'the opener to be handed a page');
  const path = openedLines(h)[before]!;
  expect(path.startsWith(`${h.exports}/`)).toBe(true);
  expect(path.endsWith('.html')).toBe(true);
  return path;
}

/** A PNG's width and height from its header. */
function pngSize(file: string): { width: number; height: number } {
  const head = readFileSync(file).subarray(0, 24);
  expect(head.subarray(1, 4).toString('latin1')).toBe('PNG');
  return { width: head.readUInt32BE(16), height: head.readUInt32BE(20) };
}

/**
 * The page printed to PDF by a headless Chromium and each PDF page drawn as a PNG (into E2E_SHOTS
 * when set, to be looked at); the pictures' paths.
 */
function printed(html: string, name: string): string[] {
  const work = mkdtempSync(join(tmpdir(), 'quorvane-print-'));
  const pdf = join(work, `${name}.pdf`);
  execFileSync(
    '/usr/bin/chromium',
    [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-pdf-header-footer',
      `--user-data-dir=${join(work, 'profile')}`,
      `--print-to-pdf=${pdf}`,
      `file://${html}`,
    ],
    { stdio: 'ignore', timeout: 90_000 },
  );
  expect(readFileSync(pdf).subarray(0, 5).toString('latin1')).toBe('%PDF-');
  const out = process.env.E2E_SHOTS ?? work;
  mkdirSync(out, { recursive: true });
  execFileSync('pdftoppm', ['-png', '-r', '72', pdf, join(out, `print-${name}`)], { timeout: 60_000 });
  return readdirSync(out)
    .filter((f) => f.startsWith(`print-${name}-`) && f.endsWith('.png'))
    .sort()
    .map((f) => join(out, f));
}

/** Printed pages exist and are paper-sized: A4 portrait, or the postcard's A5 landscape. */
function expectPages(pictures: readonly string[], most: number): void {
  expect(pictures.length).toBeGreaterThanOrEqual(1);
  expect(pictures.length).toBeLessThanOrEqual(most);
  for (const picture of pictures) {
    const { width, height } = pngSize(picture);
    // Letter or A4 at 72 dpi: about 595 to 612 wide, 792 to 842 high.
    expect(width).toBeGreaterThan(500);
    expect(height / width).toBeGreaterThan(1.2);
    expect(statSync(picture).size).toBeGreaterThan(5_000);
  }
}

describe('exports in the real program', () => {
  it('saves a list as Markdown and every task as CSV, and opens Today and the year in review for printing', async () => {
    const h = home();
    const program = await programs.start(h.env);
    const d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 860 });
    await frameDrawn(d);
    await seed(d);

    // The list, from its menu.
    await (await control(d, 'button', 'Weekend shop')).click();
    await control(d, 'heading', 'Weekend shop');
    await menuEntry(d, 'List options', 'Export', 'Markdown file');
    const markdown = await takeSaved(d, h.saved);
    expect(markdown.startsWith('# Weekend shop\n')).toBe(true);
    expect(markdown).toContain('- [ ] Oat milk');
    expect(markdown).toContain('- [ ] Sourdough bread');
    expect(markdown).toContain('Fish & chips for "Friday"');

    // Every task, from the data settings.
    await (await control(d, 'button', 'Settings')).click();
    await (await control(d, 'button', 'Data')).click();
    await (await control(d, 'button', 'Export CSV')).click();
    const csv = await takeSaved(d, h.saved);
    expect(csv.endsWith('\r\n')).toBe(true);
    const rows = parse(csv, { columns: true, bom: true }) as Record<string, string>[];
    const shop = rows.filter((r) => r['List'] === 'Weekend shop').map((r) => [r['Title'], r['Status']]);
    expect(shop.sort()).toEqual(
      [
        ['Eggs', expect.any(String)],
        ['Fish & chips for "Friday"', expect.any(String)],
        ['Oat milk', expect.any(String)],
        ['Sourdough bread', expect.any(String)],
      ].sort(),
    );
    expect(rows.find((r) => r['Title'] === 'Water the plants' && r['Date'] !== '')?.['Time']).toBe('09:30');

    // Today's print button, once switched on in the general settings.
    await (await control(d, 'button', 'General')).click();
    await (await control(d, 'switch', 'Print Today')).click();
    await (await control(d, 'button', 'Close settings')).click();
    await (await control(d, 'button', 'Today')).click();
    let before = openedLines(h).length;
    await (await control(d, 'button', 'Print today')).click();
    const todayPage = await openedPage(d, h, before);
    const todayHtml = readFileSync(todayPage, 'utf8');
    for (const title of ['Water the plants', 'Call the dentist', 'Renew passport', 'Eggs']) expect(todayHtml).toContain(title);
    await text(d, 'Opened in your browser: choose Print, then Save as PDF.');

    // The year in review: from the rail while a year is offered, otherwise the page of this year.
    const offered = yearReviewYear(Date.now());
    if (offered !== null) await (await control(d, 'button', `${offered} in review`)).click();
    else await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setPage('year'); return null;`);
    await control(d, 'heading', 'Year in review');
    before = openedLines(h).length;
    await menuEntry(d, 'Export', 'PDF');
    const yearPage = await openedPage(d, h, before);
    const yearHtml = readFileSync(yearPage, 'utf8');
    expect(yearHtml).toContain('Read 12 books');
    expect(yearHtml).toContain('Finished the garden bench.');
    expect(yearHtml).toMatch(/tasks done/);

    expectPages(printed(todayPage, 'today'), 2);
    expectPages(printed(yearPage, 'year'), 4);
  }, 300_000);
});
