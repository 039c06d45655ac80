import { createRequire } from 'node:module';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser, type Opened } from './browserKit';

// Every main screen, light and dark, checked by axe for the faults that stop a keyboard or
// screen-reader user: controls without a name, roles without the children or parent they need,
// duplicate ids, fields without a label, and text too faint to read; and by hand for what takes a
// click but no focus. Popups opened from the keyboard must take the focus and give it back.

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const RULES = [
  'button-name',
  'input-button-name',
  'link-name',
  'select-name',
  'label',
  'form-field-multiple-labels',
  'aria-command-name',
  'aria-input-field-name',
  'aria-toggle-field-name',
  'aria-dialog-name',
  'aria-tooltip-name',
  'aria-progressbar-name',
  'aria-meter-name',
  'aria-roles',
  'aria-allowed-role',
  'aria-required-children',
  'aria-required-parent',
  'aria-required-attr',
  'aria-allowed-attr',
  'aria-prohibited-attr',
  'aria-valid-attr',
  'aria-valid-attr-value',
  'aria-hidden-focus',
  'nested-interactive',
  'duplicate-id-aria',
  'list',
  'listitem',
  'image-alt',
  'svg-img-alt',
  'role-img-alt',
  'scrollable-region-focusable',
  'tabindex',
  'color-contrast',
];

const kit = useBrowser();

/**
 * A small, ordinary account: dated tasks over three lists, one list with sections, one shown as a
 * board, a few done and a few in the bin, one habit.
 */
async function seed(page: Page): Promise<void> {
  await page.evaluate(() => {
    const s = window.__quorvaneAutomation!.store.getState();
    const lists = [...s.lists.values()];
    const [first, second] = lists;
    s.updateList(first!.id, { name: 'Garden' });
    s.addSection(first!.id, 'Spring');
    s.addSection(first!.id, 'Autumn');
    s.updateList(second!.id, { name: 'Renovation', view: 'board' });
    s.addSection(second!.id, 'Kitchen');
    const open = [...s.tasks.values()].filter((t) => t.status === 'open');
    for (const t of open.slice(0, 3)) s.completeTask(t.id);
    s.deleteTasks(
      open.slice(3, 5).map((t) => t.id),
      { bin: true },
    );
    s.addHabit({ name: 'Walk', goal: 1 });
  });
}

interface Screen {
  readonly name: string;
  /** Brings the screen up from Today; resolves once it shows. */
  readonly show: (page: Page) => Promise<void>;
}

const ui = (page: Page, code: string) => page.evaluate(`(() => { const ui = window.__quorvaneAutomation.uiStore.getState(); ${code} })()`);
const heading = (page: Page, name: string) => page.getByRole('heading', { level: 1, name }).waitFor();
const rows = (page: Page) => page.locator('li[data-task-id]');
const listId = (page: Page, name: string) => page.evaluate((n) => [...window.__quorvaneAutomation!.store.getState().lists.values()].find((l) => l.name === n)!.id, name);

/** Opens the list `name` and waits for its section `section`. */
async function openList(page: Page, name: string, section: string): Promise<void> {
  const id = await listId(page, name);
  await ui(page, `ui.setView({ kind: 'list', id: ${JSON.stringify(id)} });`);
  await heading(page, name);
  await page.getByText(section).first().waitFor();
}

/** Where a row's title is: a click there lands on no pill or button of the row. */
const TITLE = { x: 50, y: 14 };

/** Opens the first row's task with most of its fields filled, so the detail shows them. */
async function openDetail(page: Page): Promise<void> {
  const id = await rows(page).first().getAttribute('data-task-id');
  await page.evaluate((taskId) => {
    const s = window.__quorvaneAutomation!.store.getState();
    s.updateTask(taskId!, {
      notes: 'Bring the long ladder.\n- [ ] gloves\n- [x] seeds',
      subtasks: [
        { id: 'sub1', title: 'Buy compost', done: false },
        { id: 'sub2', title: 'Sharpen the shears', done: true },
      ],
      priority: 2,
      deadline: { date: '2030-01-15', time: null },
      durationMinutes: 30,
      target: 10,
      targetUnit: 'bags',
      tags: ['work', 'outdoors'],
    });
  }, id);
  await page.locator(`li[data-task-id="${id}"]`).click({ position: TITLE });
  await page.getByRole('textbox', { name: 'Title' }).waitFor();
}

/** The countdown page with one for today, one to come, a yearly one and a past one. */
async function showCountdowns(page: Page): Promise<void> {
  await page.evaluate(() => {
    const s = window.__quorvaneAutomation!.store.getState();
    if (s.countdowns.size > 0) return;
    const day = (n: number) => new Date(Date.now() + n * 86_400_000).toISOString().slice(0, 10);
    s.addCountdown({ title: 'Party', date: day(0), icon: '🎉' });
    s.addCountdown({ title: 'Trip to Lisbon', date: day(12), icon: '✈️', color: '#14b8a6' });
    s.addCountdown({ title: 'Anna’s birthday', date: '1990-02-28', yearly: true, icon: '🎂' });
    s.addCountdown({ title: 'Exam', date: day(-5), icon: '📝' });
  });
  await ui(page, `ui.setPage('countdown');`);
  await heading(page, 'Countdown');
}

/** The bucket list with an open item that has a step and one ticked off with a memory. */
async function showBucket(page: Page): Promise<void> {
  await page.evaluate(() => {
    const s = window.__quorvaneAutomation!.store.getState();
    if ([...s.lists.values()].some((l) => l.bucket)) return;
    const surf = s.addBucketItem({ title: 'Learn to surf', icon: '🏄', note: 'Summer by the sea' });
    s.addTask({ title: 'Book a lesson', listId: surf.id });
    const lights = s.addBucketItem({ title: 'See the Northern Lights', icon: '🌌' });
    s.tickOffBucket(lights.id, { memory: 'Green skies over Tromsø' });
    // Celebrated already: its dialog would otherwise open over the list a moment later.
    s.updateList(lights.id, { bucketCelebratedAt: Date.now() });
  });
  await ui(page, `ui.setPage('bucket');`);
}

const SCREENS: readonly Screen[] = [
  { name: 'Today', show: async (page) => void (await rows(page).nth(2).waitFor()) },
  { name: 'a list with sections', show: (page) => openList(page, 'Garden', 'Spring') },
  { name: 'a board', show: (page) => openList(page, 'Renovation', 'Kitchen') },
  { name: 'the matrix', show: async (page) => ui(page, `ui.setPage('matrix');`).then(() => heading(page, 'Matrix')) },
  { name: 'the bin', show: async (page) => ui(page, `ui.setPage('bin');`).then(() => page.getByText('Task number', { exact: false }).first().waitFor()) },
  {
    name: 'completed',
    show: async (page) => {
      await ui(page, `ui.setView({ kind: 'smart', id: 'completed' });`);
      await page.getByRole('heading', { level: 1, name: 'Completed' }).waitFor();
      // The three done rows, drawn and still: a row fading in is not what axe should judge.
      await rows(page).nth(2).waitFor();
      await page.waitForFunction(() => document.getAnimations().every((a) => a.playState !== 'running'));
    },
  },
  { name: 'the detail panel', show: openDetail },
  {
    name: 'the due picker with a custom repeat',
    show: async (page) => {
      await openDetail(page);
      await page.getByRole('combobox', { name: 'Repeat' }).selectOption('custom');
      await page.getByRole('spinbutton', { name: 'Repeat every' }).waitFor();
      await ui(page, `ui.requestDetailAction('date');`);
      await page.getByRole('dialog', { name: 'Date and time' }).waitFor();
    },
  },
  {
    name: "a row's date picker",
    show: async (page) => {
      await rows(page)
        .first()
        .getByRole('button', { name: /^Date: / })
        .click();
      await page.getByRole('dialog', { name: 'Date and time' }).waitFor();
    },
  },
  {
    name: 'a task menu',
    show: async (page) => {
      await rows(page).first().click({ button: 'right', position: TITLE });
      await page.getByRole('menu').first().waitFor();
    },
  },
  {
    name: 'the bulk bar',
    show: async (page) => {
      await rows(page).nth(0).click({ position: TITLE });
      await rows(page)
        .nth(2)
        .click({ modifiers: ['Shift'], position: TITLE });
      await page.locator('section.bulk-bar').waitFor();
    },
  },
  {
    name: 'the list editor',
    show: async (page) => {
      await page.getByRole('button', { name: 'New list' }).click();
      await page.getByRole('textbox', { name: 'Name' }).waitFor();
    },
  },
  {
    name: 'the folder editor',
    show: async (page) => {
      await page.getByRole('button', { name: 'New folder' }).click();
      await page.getByRole('textbox', { name: 'Folder name' }).waitFor();
    },
  },
  {
    name: 'the filter editor',
    show: async (page) => {
      await page.getByRole('button', { name: 'New filter: a search saved with its rules' }).click();
      await page.getByRole('dialog').first().waitFor();
    },
  },
  { name: 'habits', show: async (page) => ui(page, `ui.setPage('habits');`).then(() => heading(page, 'Habits')) },
  { name: 'focus', show: async (page) => ui(page, `ui.setPage('pomodoro');`).then(() => heading(page, 'Pomodoro')) },
  { name: 'countdowns', show: async (page) => showCountdowns(page) },
  {
    name: 'the countdown editor',
    show: async (page) => {
      await showCountdowns(page);
      await page.getByRole('button', { name: 'Party' }).first().click();
      await page.getByRole('dialog', { name: 'Edit countdown' }).waitFor();
    },
  },
  { name: 'the bucket list', show: async (page) => showBucket(page).then(() => heading(page, 'Bucket list')) },
  {
    name: 'a bucket item',
    show: async (page) => {
      await showBucket(page);
      await page.getByRole('button', { name: /Learn to surf/ }).click();
      await page.getByRole('button', { name: 'Tick it off' }).waitFor();
    },
  },
  { name: 'the journal', show: async (page) => ui(page, `ui.openJournal();`).then(() => heading(page, 'Journal')) },
  { name: 'the lists overview', show: async (page) => ui(page, `ui.setPage('lists');`).then(() => heading(page, 'Lists')) },
  { name: 'account settings', show: async (page) => ui(page, `ui.setSettingsOpen(true, 'account');`).then(() => page.getByRole('dialog').first().waitFor()) },
  { name: 'encryption settings', show: async (page) => ui(page, `ui.setSettingsOpen(true, 'encryption');`).then(() => page.getByRole('dialog').first().waitFor()) },
  {
    name: 'the import dialog with a preview',
    show: async (page) => {
      await ui(page, `ui.setSettingsOpen(true, 'data');`);
      await page.getByRole('button', { name: 'Things 3', exact: true }).click();
      const dialog = page.getByRole('dialog', { name: 'Import tasks' });
      await dialog.getByRole('textbox', { name: 'Or paste the text here' }).fill('Home\n- Fix bike @2026-03-09\n  - Pump\n- [x] Old one\nGarage\n- Sweep');
      await dialog.getByRole('button', { name: 'Read the text' }).click();
      await dialog.getByText('First tasks').waitFor();
    },
  },
  {
    name: 'the paste dialog',
    show: async (page) => {
      await openList(page, 'Garden', 'Spring');
      await page.getByRole('button', { name: 'List options' }).click();
      await page.getByRole('menuitem', { name: 'Paste tasks…' }).click();
      await page.getByRole('textbox', { name: 'Tasks, one a line' }).fill('- Rake leaves\n  - Front');
      await page.getByRole('button', { name: 'Add 1 task' }).waitFor();
    },
  },
  {
    name: 'the restore dialog with a preview',
    show: async (page) => {
      await ui(page, `ui.setSettingsOpen(true, 'data');`);
      await page.getByRole('button', { name: 'Restore…' }).click();
      const dialog = page.getByRole('dialog', { name: 'Restore from a backup' });
      const file = JSON.stringify({
        version: 1,
        exportedAt: Date.UTC(2026, 2, 1),
        tasks: [],
        lists: [],
        settings: [{ id: 'settings', savedFilters: [{ id: 'filterback01', name: 'Back', color: '#3b82f6', icon: null, rules: {}, sortOrder: 9 }] }],
      });
      await dialog
        .getByLabel('Choose a backup file', { exact: true })
        .and(page.locator('input'))
        .setInputFiles({ name: 'backup.json', mimeType: 'application/json', buffer: Buffer.from(file) });
      await dialog.getByText('Only some list folders and saved filters will come back.').waitFor();
    },
  },
  {
    name: 'the To Do sign-in of the import dialog',
    show: async (page) => {
      await ui(page, `ui.setSettingsOpen(true, 'data');`);
      await page.getByRole('button', { name: 'Microsoft To Do', exact: true }).click();
      await page.getByRole('dialog', { name: 'Import tasks' }).getByRole('button', { name: 'Sign in with Microsoft' }).waitFor();
    },
  },
  { name: 'app lock settings', show: async (page) => ui(page, `ui.setSettingsOpen(true, 'lock');`).then(() => page.getByRole('dialog').first().waitFor()) },
  { name: 'calendar settings', show: async (page) => ui(page, `ui.setSettingsOpen(true, 'calendar');`).then(() => page.getByRole('dialog').first().waitFor()) },
  { name: 'storage settings', show: async (page) => ui(page, `ui.setSettingsOpen(true, 'storage');`).then(() => page.getByRole('dialog').first().waitFor()) },
  { name: 'general settings', show: async (page) => ui(page, `ui.setSettingsOpen(true, 'general');`).then(() => page.getByRole('combobox', { name: 'Start screen' }).waitFor()) },
  { name: 'appearance settings', show: async (page) => ui(page, `ui.setSettingsOpen(true, 'theme');`).then(() => page.getByRole('radiogroup', { name: 'Accent colour' }).waitFor()) },
  { name: 'help settings', show: async (page) => ui(page, `ui.setSettingsOpen(true, 'help');`).then(() => page.getByRole('button', { name: 'Copy address' }).waitFor()) },
  {
    name: 'the privacy receipt',
    show: async (page) => {
      await ui(page, `ui.setSettingsOpen(true, 'data');`);
      await page.getByRole('button', { name: 'Open', exact: true }).click();
      await page.getByRole('dialog', { name: 'What we hold about you' }).getByText('Sign in to see').waitFor();
    },
  },
];

interface Found {
  readonly rule: string;
  readonly nodes: readonly string[];
}

/**
 * What axe does not look at: a visible thing that takes a click (it shows the pointer hand) but no
 * focus, and a control taken out of the Tab order outside a widget whose arrow keys reach it.
 */
function unreachable(): Found[] {
  const COMPOSITE = '[role=menu],[role=menubar],[role=listbox],[role=grid],[role=tree],[role=tablist],[role=radiogroup],[role=toolbar]';
  const FOCUSABLE = 'button,a[href],input,select,textarea,summary,label,[tabindex],[contenteditable=true]';
  const name = (el: Element) => `${el.tagName.toLowerCase()}.${[...el.classList].join('.')} "${(el.getAttribute('aria-label') ?? el.textContent ?? '').trim().slice(0, 40)}"`;
  const shown = (el: Element) => (el as HTMLElement).offsetParent !== null || getComputedStyle(el).position === 'fixed';
  const clickOnly = [...document.querySelectorAll('body *')].filter(
    (el) => shown(el) && getComputedStyle(el).cursor === 'pointer' && !el.closest(FOCUSABLE) && !(el.parentElement && getComputedStyle(el.parentElement).cursor === 'pointer'),
  );
  // A labelled group whose buttons keep exactly one tab stop between them moves that stop with keys.
  const roving = (el: Element) => {
    const group = el.closest('[role=group][aria-label]');
    return group !== null && [...group.querySelectorAll('button')].filter((b) => b.tabIndex === 0).length === 1;
  };
  const untabbed = [...document.querySelectorAll('button,a[href],input,select,textarea,[role=button],[role=checkbox],[role=switch],[role=link]')].filter(
    (el) => shown(el) && (el as HTMLElement).tabIndex < 0 && !(el as HTMLButtonElement).disabled && !el.closest(COMPOSITE) && !roving(el) && !el.closest('[inert],[aria-hidden=true]'),
  );
  return [
    { rule: 'click-without-focus', nodes: clickOnly.map(name) },
    { rule: 'control-out-of-tab-order', nodes: untabbed.map(name) },
  ].filter((f) => f.nodes.length > 0);
}

/** Runs axe over the page as it stands and gives each violated rule with the elements at fault. */
async function audit(page: Page): Promise<Found[]> {
  await page.addScriptTag({ path: AXE });
  const keyboard = await page.evaluate(unreachable);
  return keyboard.concat(
    await page.evaluate(async (rules) => {
      const axe = (window as unknown as { axe: { run(ctx: Document, o: object): Promise<{ violations: { id: string; nodes: { target: string[]; failureSummary?: string }[] }[] }> } }).axe;
      const result = await axe.run(document, { runOnly: { type: 'rule', values: rules }, resultTypes: ['violations'] });
      return result.violations.map((v) => ({ rule: v.id, nodes: v.nodes.map((n) => `${n.target.join(' ')}: ${(n.failureSummary ?? '').split('\n').slice(1, 2).join('').trim()}`) }));
    }, RULES),
  );
}

async function openApp(scheme: 'light' | 'dark'): Promise<Opened> {
  const opened = await kit.openSeeded({ tasks: 40, colorScheme: scheme, viewport: { width: 1280, height: 800 } });
  await rows(opened.page).first().waitFor();
  await seed(opened.page);
  return opened;
}

const shot = async (page: Page, name: string) => {
  if (process.env.QUORVANE_SCREENSHOTS) await page.screenshot({ path: `${process.env.QUORVANE_SCREENSHOTS}/a11y-${name.replace(/ /g, '-')}.png` });
};

describe('every main screen', () => {
  for (const scheme of ['light', 'dark'] as const) {
    it(`names its controls, keeps roles whole and its text readable (${scheme})`, async () => {
      const { page, close } = await openApp(scheme);
      const faults: Record<string, Found[]> = {};
      for (const screen of SCREENS) {
        // Each screen starts from Today with nothing open.
        await ui(page, `ui.setSettingsOpen(false); ui.clearSelected(); ui.setView({ kind: 'smart', id: 'today' });`);
        await page.keyboard.press('Escape');
        await rows(page).first().waitFor();
        await screen.show(page);
        await shot(page, `${screen.name}-${scheme}`);
        const found = await audit(page);
        if (found.length > 0) faults[screen.name] = found;
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
      }
      expect(faults).toEqual({});
      await close();
    }, 240_000);
  }
});

/** The accent presets and a custom colour of the kind that used to put white on a bright button. */
const ACCENTS = ['cobalt', 'violet', 'forest', 'rose', 'plum', 'graphite', 'slate', '#ff8800'];

/** The screens where the accent is most at work: the list with its add button and dates, the appearance page with its choices. */
const ACCENT_SCREENS = SCREENS.filter((screen) => ['Today', 'appearance settings'].includes(screen.name));

/** Only the contrast rule of axe, which is what an accent changes. */
async function contrastFaults(page: Page): Promise<string[]> {
  await page.addScriptTag({ path: AXE });
  return page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run(ctx: Document, o: object): Promise<{ violations: { nodes: { target: string[]; failureSummary?: string }[] }[] }> } }).axe;
    const result = await axe.run(document, { runOnly: { type: 'rule', values: ['color-contrast'] }, resultTypes: ['violations'] });
    return result.violations.flatMap((v) => v.nodes.map((n) => `${n.target.join(' ')}: ${(n.failureSummary ?? '').split('\n').slice(1, 2).join('').trim()}`));
  });
}

describe('every palette and accent', () => {
  it.each([
    ['light', false],
    ['dark', false],
    ['dark', true],
  ] as const)(
    'keeps text, links and text on the accent readable (%s, true black %s)',
    async (scheme, trueBlack) => {
      const { page, close } = await openApp(scheme);
      expect(ACCENT_SCREENS).toHaveLength(2);
      const faults: Record<string, string[]> = {};
      for (const accent of ACCENTS) {
        await ui(page, `ui.setTheme(${JSON.stringify(scheme)}); ui.setTrueBlack(${trueBlack}); ui.setAccent(${JSON.stringify(accent)});`);
        for (const screen of ACCENT_SCREENS) {
          await ui(page, `ui.setSettingsOpen(false); ui.clearSelected(); ui.setView({ kind: 'smart', id: 'today' });`);
          await rows(page).first().waitFor();
          await screen.show(page);
          const found = await contrastFaults(page);
          if (found.length > 0) faults[`${accent} ${screen.name}`] = found;
        }
      }
      expect(faults).toEqual({});
      await close();
    },
    240_000,
  );
});

const AT_REST = ['window.atRestScreens.locked()', 'window.atRestScreens.missing(false)', 'window.atRestScreens.missing(true)', 'window.atRestScreens.upgrading()'];

describe('the screens shown before the data opens', () => {
  it.each(['light', 'dark'] as const)('name their controls and keep their text readable (%s)', async (scheme) => {
    const page = await kit.browser.newPage();
    await page.emulateMedia({ colorScheme: scheme });
    const faults: Record<string, Found[]> = {};
    for (const show of AT_REST) {
      await page.goto(`${kit.origin}/fixture/notices.html`);
      await page.waitForFunction(() => 'atRestScreens' in window);
      await page.evaluate(show);
      await page.getByRole('heading').first().waitFor();
      const found = await audit(page);
      if (found.length > 0) faults[show] = found;
    }
    expect(faults).toEqual({});
    await page.close();
  });
});

/** What has the focus: its role or tag and its name, enough to tell controls apart. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const el = document.activeElement;
    if (!el || el === document.body) return 'nothing';
    return `${el.getAttribute('role') ?? el.tagName.toLowerCase()} ${el.getAttribute('aria-label') ?? el.textContent?.trim().slice(0, 40) ?? ''}`;
  });

interface Popup {
  readonly name: string;
  /** Puts the focus on what opens the popup. */
  readonly focusOpener: (page: Page) => Promise<void>;
  readonly key: string;
  /** Where the focus must be once it has opened. */
  readonly inside: (page: Page) => ReturnType<Page['getByRole']>;
}

const POPUPS: readonly Popup[] = [
  {
    name: 'a task menu opened by Shift+F10',
    focusOpener: (page) => rows(page).first().focus(),
    key: 'Shift+F10',
    inside: (page) => page.getByRole('menu').first(),
  },
  {
    name: 'the date picker of the detail',
    focusOpener: async (page) => {
      await openDetail(page);
      await page
        .getByRole('region', { name: 'Task details' })
        .getByRole('button', { name: /^Date: |^Add date$/ })
        .focus();
    },
    key: 'Enter',
    inside: (page) => page.getByRole('dialog', { name: 'Date and time' }),
  },
  {
    name: "a row's date picker",
    focusOpener: (page) =>
      rows(page)
        .first()
        .getByRole('button', { name: /^Date: / })
        .focus(),
    key: 'Enter',
    inside: (page) => page.getByRole('dialog', { name: 'Date and time' }),
  },
  {
    name: 'a pop-up of the bulk bar',
    focusOpener: async (page) => {
      await rows(page).nth(0).click({ position: TITLE });
      await rows(page)
        .nth(1)
        .click({ modifiers: ['Shift'], position: TITLE });
      await page.getByRole('region', { name: 'Bulk edit' }).getByRole('button', { name: 'Priority' }).focus();
    },
    key: 'Enter',
    inside: (page) => page.getByRole('dialog', { name: 'Priority' }),
  },
  {
    name: 'the new list editor',
    focusOpener: (page) => page.getByRole('button', { name: 'New list' }).focus(),
    key: 'Enter',
    inside: (page) => page.getByRole('dialog').first(),
  },
];

describe('popups opened from the keyboard', () => {
  it.each(POPUPS)('$name takes the focus, and Escape gives it back to the opener', async ({ focusOpener, key, inside }) => {
    const { page, close } = await openApp('light');
    await focusOpener(page);
    const opener = await focused(page);
    await page.keyboard.press(key);
    const popup = inside(page);
    await popup.waitFor();
    await expect.poll(() => popup.evaluate((el) => el.contains(document.activeElement))).toBe(true);
    await page.keyboard.press('Escape');
    await popup.waitFor({ state: 'hidden' });
    await expect.poll(() => focused(page)).toBe(opener);
    await close();
  });
});
