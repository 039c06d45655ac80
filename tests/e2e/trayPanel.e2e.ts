// The tray in the real program, seen from a tray host on the session bus: the settings switch
// puts the icon up, its menu opens the day panel, the panel's ticks and additions reach the main
// window, and switching the tray off takes the icon away.
import type { ChildProcess } from 'node:child_process';
import type { WebDriver } from 'selenium-webdriver';
import { afterEach, describe, expect, it } from 'vitest';
import { control, controls } from './find';
import { button, endedBy, freshHome, inPage, probeUntil, ready, useProgram, type Program } from './harness';
import { opened } from './processKit';
import { startTrayHost, type TrayHost, type TrayItem } from './trayHost';
import { hasFocus, keys, picture, shownWindowOfSize, startWindowManager } from './x11';
import { PATIENCE } from './patience';

const programs = useProgram();
let wm: ChildProcess | undefined;
let host: TrayHost | undefined;
afterEach(() => {
  wm?.kill();
  wm = undefined;
  host?.stop();
  host = undefined;
});

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));
const until = <T>(what: string, probe: () => Promise<T | null> | T | null) => probeUntil(what, PATIENCE, probe);

/** The panel window's X id while it shows. */
const panelWindow = () => shownWindowOfSize(340, 520);

const liveItems = async (): Promise<TrayItem[]> => (await host!.items()).filter((item) => item.status === 'Active');

async function setTraySwitch(d: WebDriver, on: boolean): Promise<void> {
  if ((await controls(d, 'navigation', 'Settings sections')).length === 0) await (await button(d, 'Settings')).click();
  await (await control(d, 'button', 'General', await control(d, 'navigation', 'Settings sections'))).click();
  const toggle = await control(d, 'switch', 'Keep Quorvane in the system tray*');
  if ((await toggle.isSelected()) !== on) await toggle.click();
  await (await button(d, 'Close settings')).click();
}

/** Opens the panel through the icon's menu, as a person does from the tray; its add field has the focus. */
async function openPanel(p: Program): Promise<string> {
  const before = (await panelCommands(p)).filter((c) => c.kind === 'ready').length;
  await host!.click('Today');
  const id = await until('the panel window', () => panelWindow());
  // The page asks for a fresh feed once it is shown and its field has the focus.
  await until('the panel to be ready', async () => ((await panelCommands(p)).filter((c) => c.kind === 'ready').length > before ? true : null));
  await until('the focus', () => hasFocus(id));
  await sleep(300);
  return id;
}

interface PanelRowSeen {
  kind: string;
  title: string;
  label: string | null;
  tone: string;
}

/** The sections of the last feed the main page sent to the panel: titles and rows. */
const lastFeed = (p: Program) =>
  inPage<[string, PanelRowSeen[]][] | null>(
    p.driver,
    `const feed = window.__panel.feeds.at(-1);
     return feed ? feed.sections.map((s) => [s.key, s.rows.map((r) => ({ kind: r.kind, title: r.title, label: r.label, tone: r.tone }))]) : null;`,
  );

const panelCommands = (p: Program) => inPage<{ kind: string; id?: string; text?: string }[]>(p.driver, 'return window.__panel.commands;');

interface Day {
  today: string;
  yesterday: string;
}

/** Tasks due yesterday and today, one for tomorrow, and a habit of two a day. */
async function seed(d: WebDriver): Promise<Day & { habit: string }> {
  return inPage(
    d,
    `const two = (x) => String(x).padStart(2, '0');
     const day = (n) => { const t = new Date(); t.setDate(t.getDate() + n); return t.getFullYear() + '-' + two(t.getMonth() + 1) + '-' + two(t.getDate()); };
     const s = window.__quorvaneAutomation.store.getState();
     s.addTask({ title: 'File the report', due: { date: day(-1), time: null } });
     s.addTask({ title: 'Water the plants', due: { date: day(0), time: null } });
     s.addTask({ title: 'Book the dentist', due: { date: day(1), time: null } });
     const habit = s.addHabit({ name: 'Drink water', icon: '💧', goal: 2 });
     return { today: day(0), yesterday: day(-1), habit: habit.id };`,
  );
}

const taskStatus = (p: Program, title: string) =>
  inPage<string | null>(p.driver, `return [...window.__quorvaneAutomation.store.getState().tasks.values()].find((t) => t.title === ${JSON.stringify(title)} && !t.deleted)?.status ?? null;`);

const habitCount = (p: Program, habit: string, date: string) =>
  inPage<number>(
    p.driver,
    `return [...window.__quorvaneAutomation.store.getState().habitLogs.values()].find((l) => l.habitId === ${JSON.stringify(habit)} && l.date === ${JSON.stringify(date)} && !l.deleted)?.count ?? 0;`,
  );

describe('the tray and its day panel', () => {
  it('puts the icon up from the settings, opens the panel from its menu, runs the panel’s actions and goes when switched off', async () => {
    host = await startTrayHost();
    wm = await startWindowManager();
    const program = await programs.start(freshHome());
    await ready(program);
    await opened(program);
    const d = program.driver;
    // What the main page sends the panel, and what the panel sends back.
    await inPage(
      d,
      `window.__panel = { feeds: [], commands: [] };
       window.__QUORVANE__.listen('menubar:feed', (f) => window.__panel.feeds.push(f));
       window.__QUORVANE__.listen('menubar:cmd', (c) => window.__panel.commands.push(c));
       return null;`,
    );
    const { habit, today } = await seed(d);

    // Off by default: the page's start-up call leaves no item with the host.
    expect(await liveItems()).toEqual([]);
    await setTraySwitch(d, true);
    await until('the item to register', async () => ((await liveItems()).length === 1 ? true : null));
    expect((await host.menu()).map((entry) => entry.label)).toEqual(['Today', 'Add a task…', 'Open Quorvane', 'Quit Quorvane']);
    // The title follows the count of rows: two tasks and the habit.
    await until('the count in the title', async () => ((await liveItems())[0]?.title === 'Quorvane: 3 things left today' ? true : null));

    for (const theme of ['light', 'dark']) {
      await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme('${theme}'); return null;`);
      const id = await openPanel(program);
      await until('the feed in the theme', async () => ((await inPage<string | undefined>(d, 'return window.__panel.feeds.at(-1)?.theme.mode;')) === theme ? true : null));
      await sleep(500);
      picture(id, `tray-panel-${theme}`);
      keys('key', 'Escape');
      await until('the panel to hide', () => (panelWindow() ? null : true));
    }
    expect(await lastFeed(program)).toEqual([
      ['overdue', [{ kind: 'task', title: 'File the report', label: expect.any(String), tone: 'danger' }]],
      ['today', [{ kind: 'task', title: 'Water the plants', label: 'Today', tone: 'muted' }]],
      ['habits', [{ kind: 'habit', title: 'Drink water', label: '0/2', tone: 'muted' }]],
    ]);

    // The first check after the add field is the overdue task's: ticked there, done in the main window.
    await openPanel(program);
    keys('key', 'Tab', 'space');
    await until('the task to be done', async () => ((await taskStatus(program, 'File the report')) === 'done' ? true : null));
    await until('the feed without it', async () => ((await lastFeed(program))?.[0]?.[0] === 'today' ? true : null));
    await until('the count in the title', async () => ((await liveItems())[0]?.title === 'Quorvane: 2 things left today' ? true : null));

    // The habit's check comes after the task's check and title.
    keys('key', 'Escape');
    await until('the panel to hide', () => (panelWindow() ? null : true));
    await openPanel(program);
    keys('key', 'Tab', 'Tab', 'Tab', 'space');
    await until('the habit counted', async () => ((await habitCount(program, habit, today)) === 1 ? true : null));
    await until('the habit row at 1/2', async () => ((await lastFeed(program))?.at(-1)?.[1][0]?.label === '1/2' ? true : null));

    // A task typed into the panel is due today and lands in the main window.
    keys('key', 'Escape');
    await until('the panel to hide', () => (panelWindow() ? null : true));
    await openPanel(program);
    keys('type', '--delay', '30', 'Call the bank');
    keys('key', 'Return');
    await until('the added task', async () =>
      (await inPage<string | null>(d, `return [...window.__quorvaneAutomation.store.getState().tasks.values()].find((t) => t.title === 'Call the bank')?.due?.date ?? null;`)) === today ? true : null,
    );
    expect((await panelCommands(program)).filter((c) => c.kind !== 'ready')).toEqual([
      { kind: 'tick', id: expect.any(String) },
      { kind: 'habit', id: habit },
      { kind: 'add', text: 'Call the bank' },
    ]);

    // An all-day event of a subscribed calendar, as the calendar store holds it once the feed is read
    // (reading feeds needs the service; the calendar feeds' own e2e covers that), joins today's rows.
    await inPage(
      d,
      `const start = new Date(); start.setHours(0, 0, 0, 0); const end = new Date(start); end.setDate(end.getDate() + 1);
       window.__quorvaneAutomation.calendar.store.setState({ events: [{ id: 'offsite@1', sourceId: 'team', title: 'Team offsite', start: start.getTime(), end: end.getTime(), allDay: true, location: null, notes: null, url: null }] });
       return null;`,
    );
    await until('the event among today’s rows', async () => {
      const todays = (await lastFeed(program))?.find(([section]) => section === 'today')?.[1] ?? [];
      return todays.some((row) => row.kind === 'event' && row.title === 'Team offsite' && row.label === 'Today') ? true : null;
    });

    // Off again: the item leaves the host and the panel window goes.
    keys('key', 'Escape');
    await setTraySwitch(d, false);
    await until('the item to go', async () => ((await liveItems()).length === 0 ? true : null));
    expect(panelWindow()).toBeNull();
  }, 180_000);

  it('saves the last edit before Quit in its menu ends the program', async () => {
    host = await startTrayHost();
    const env = freshHome();
    const program = await programs.start(env);
    await ready(program);
    await opened(program);
    await setTraySwitch(program.driver, true);
    await until('the item to register', async () => ((await liveItems()).length === 1 ? true : null));
    // Quit comes well inside the store's wait before it saves an edit.
    await endedBy(program, async () => {
      await inPage(program.driver, `window.__quorvaneAutomation.store.getState().addTask({ title: 'Renew the passport' }); return null;`);
      await host!.click('Quit Quorvane');
    });
    const again = await programs.start(env);
    await ready(again);
    await opened(again);
    expect(await taskStatus(again, 'Renew the passport')).toBe('open');
  }, 120_000);
});
