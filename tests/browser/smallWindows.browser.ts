// The built quick-add and tray panel pages in Chromium, with a stand-in for the shell's bridge that
// records what they send and hands them what the main window's page would.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser } from './browserKit';

const kit = useBrowser();

/** Installed before the page's own scripts: the bridge the shell would inject. */
function fakeBridge(): void {
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const sent: [string, unknown][] = [];
  Object.assign(window, {
    __sent: sent,
    __deliver: (event: string, payload: unknown) => listeners.get(event)?.forEach((h) => h(payload)),
    __QUORVANE__: {
      label: 'small',
      invoke: (cmd: string, args: Record<string, unknown>) => {
        sent.push(cmd === 'plugin:event|emit' ? [String(args.event), args.payload] : [cmd, null]);
        return Promise.resolve(null);
      },
      listen: (event: string, handler: (payload: unknown) => void) => {
        if (!listeners.has(event)) listeners.set(event, new Set());
        listeners.get(event)!.add(handler);
        return () => listeners.get(event)!.delete(handler);
      },
    },
  });
}

async function openSmall(path: string, dark: boolean): Promise<{ page: Page; close: () => Promise<void>; errors: string[] }> {
  const context = await kit.browser.browser()!.newContext({ colorScheme: dark ? 'dark' : 'light', viewport: path.includes('quickadd') ? { width: 620, height: 122 } : { width: 340, height: 480 } });
  const page = await context.newPage();
  page.setDefaultTimeout(10_000);
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.addInitScript(fakeBridge);
  await page.goto(`${kit.origin}${path}`);
  return { page, errors, close: () => context.close() };
}

const sent = (page: Page) => page.evaluate(() => (window as unknown as { __sent: [string, unknown][] }).__sent);
const deliver = (page: Page, event: string, payload: unknown) =>
  page.evaluate(([e, p]) => (window as unknown as { __deliver: (e: string, p: unknown) => void }).__deliver(e, p), [event, payload] as const);

async function shot(page: Page, name: string, dark: boolean): Promise<void> {
  if (process.env.QUORVANE_SCREENSHOTS) await page.screenshot({ path: `${process.env.QUORVANE_SCREENSHOTS}/${name}-${dark ? 'dark' : 'light'}.png`, omitBackground: true });
}

const theme = (dark: boolean) => ({ mode: dark ? 'dark' : 'light', vars: { '--accent': dark ? '#8b9cf7' : '#4f46e5' } });

describe('the small windows', () => {
  it.each([false, true])('quick add takes its texts and theme from the main page and shows the chips (dark %s)', async (dark) => {
    const { page, errors, close } = await openSmall('/quickadd.html', dark);
    await expect.poll(() => sent(page)).toContainEqual(['quickadd:cmd', { kind: 'ready' }]);
    await deliver(page, 'quickadd:setup', { placeholder: 'Add a task', footer: 'Return to add, Esc to close', theme: theme(dark), lang: 'en' });
    const field = page.getByRole('textbox', { name: 'Add a task' });
    await expect.poll(() => field.evaluate((el) => el === document.activeElement)).toBe(true);
    await field.pressSequentially('Call mum tomorrow 5pm #family !2');
    expect((await sent(page)).at(-1)).toEqual(['quickadd:cmd', { kind: 'preview', seq: 32, text: 'Call mum tomorrow 5pm #family !2' }]);
    await deliver(page, 'quickadd:preview', {
      seq: 32,
      title: 'Call mum',
      chips: [
        { kind: 'date', text: 'Tomorrow 5:00 PM' },
        { kind: 'tag', text: 'family' },
        { kind: 'priority', text: 'Medium', level: 2 },
      ],
    });
    await page.getByText('family', { exact: true }).waitFor();
    expect(await page.evaluate(() => [document.documentElement.dataset.theme, document.documentElement.style.getPropertyValue('--accent')])).toEqual([theme(dark).mode, theme(dark).vars['--accent']]);
    await shot(page, 'quick-add', dark);
    await field.press('Enter');
    expect((await sent(page)).slice(-2)).toEqual([
      ['quickadd:cmd', { kind: 'add', text: 'Call mum tomorrow 5pm #family !2' }],
      ['quick_add_hide', null],
    ]);
    expect(errors).toEqual([]);
    await close();
  });

  it('keeps six long chips inside the window in German', async () => {
    const { page, errors, close } = await openSmall('/quickadd.html', false);
    await expect.poll(() => sent(page)).toContainEqual(['quickadd:cmd', { kind: 'ready' }]);
    await deliver(page, 'quickadd:setup', { placeholder: 'Aufgabe hinzufügen', footer: 'Eingabetaste zum Hinzufügen, Esc zum Schließen', theme: theme(false), lang: 'de' });
    const field = page.getByRole('textbox', { name: 'Aufgabe hinzufügen' });
    await field.pressSequentially('x');
    await deliver(page, 'quickadd:preview', {
      seq: 1,
      title: 'x',
      chips: [
        { kind: 'date', text: 'Morgen, Donnerstag 17:00' },
        { kind: 'deadline', text: 'bis Freitag, 3. April' },
        { kind: 'repeat', text: 'Jede Woche am Montag' },
        { kind: 'list', text: 'Haushalt und Garten' },
        { kind: 'tag', text: 'familienangelegenheiten' },
        { kind: 'priority', text: 'Hohe Priorität', level: 3 },
      ],
    });
    await page.getByText('Hohe Priorität').waitFor();
    const outside = await page.evaluate(() => {
      const card = document.querySelector('form')!.getBoundingClientRect();
      return [...document.querySelectorAll('li')]
        .filter((chip) => {
          const r = chip.getBoundingClientRect();
          return r.width < 20 || r.left < card.left || r.right > card.right || r.top < card.top || r.bottom > card.bottom || r.bottom > window.innerHeight;
        })
        .map((chip) => chip.textContent);
    });
    expect(outside).toEqual([]);
    await shot(page, 'quick-add-german', false);
    expect(errors).toEqual([]);
    await close();
  });

  it.each([false, true])('the tray panel draws the feed and sends its actions back (dark %s)', async (dark) => {
    const { page, errors, close } = await openSmall('/menubar.html', dark);
    await expect.poll(() => sent(page)).toContainEqual(['menubar:cmd', { kind: 'ready' }]);
    const row = (kind: string, id: string, title: string, label: string | null, tone = 'muted', extra = {}) => ({ kind, id, title, label, tone, color: null, ...extra });
    await deliver(page, 'menubar:feed', {
      title: 'Today',
      date: 'Saturday, 28 March',
      sections: [
        { key: 'overdue', title: 'Overdue', rows: [row('task', 't1', 'Pay rent', 'Mar 27', 'danger')] },
        {
          key: 'today',
          title: 'Today',
          rows: [row('event', 'e1', 'Dentist', '11:30 AM'), row('task', 't2', 'Call mum', '5:00 PM', 'muted', { repeat: true, color: '#f59e0b' })],
        },
        { key: 'habits', title: 'Habits', rows: [row('habit', 'h1', 'Water', '1/3', 'muted', { icon: '💧', color: '#0ea5e9' })] },
      ],
      empty: 'Nothing due today.',
      strings: { add: 'Add a task for today', openApp: 'Open Quorvane', markDone: 'Mark as done' },
      theme: theme(dark),
      lang: 'en',
    });
    await page.getByRole('heading', { name: 'Today', level: 1 }).waitFor();
    await shot(page, 'tray-panel', dark);
    await page.getByRole('checkbox', { name: 'Mark as done: Call mum' }).click();
    await page.getByRole('checkbox', { name: 'Mark as done: Water' }).click();
    await expect
      .poll(async () => (await sent(page)).filter(([e]) => e === 'menubar:cmd').slice(-2), { timeout: 3_000 })
      .toEqual([
        ['menubar:cmd', { kind: 'tick', id: 't2' }],
        ['menubar:cmd', { kind: 'habit', id: 'h1' }],
      ]);
    await page.getByRole('button', { name: 'Pay rent' }).click();
    await page.getByRole('button', { name: 'Open Quorvane' }).click();
    const add = page.getByRole('textbox', { name: 'Add a task for today' });
    await add.fill('  Buy bread  ');
    await add.press('Enter');
    await page.keyboard.press('Escape');
    expect((await sent(page)).slice(-4)).toEqual([
      ['menubar:cmd', { kind: 'open', id: 't1' }],
      ['menubar:cmd', { kind: 'open' }],
      ['menubar:cmd', { kind: 'add', text: 'Buy bread' }],
      ['menu_bar_hide', null],
    ]);
    expect(errors).toEqual([]);
    await close();
  });
});
