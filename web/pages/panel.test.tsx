import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { initMenuBar, resetMenuBar, resetQuickAdd, setMenuBarOn, setQuickAddKeys } from '../tray';
import type { PanelFeed } from '../framework';
import * as habits from '../habits';
import { addDays, todayStr } from '../model';
import { uiStore } from '../shell';
import { findHabitLog, store } from '../store';
import { PANEL_TICK_WAIT_MS, PanelApp } from './PanelApp';
import { trayHost } from './trayHost';
import { enterHub, type WindowHub } from '../../tests/kit/windowHub';

useReactHost();

let hub: WindowHub;
let stop: () => void = () => undefined;
const NOW = new Date('2026-03-28T10:00:00').getTime();
const TODAY = todayStr(NOW);

function feeds(): PanelFeed[] {
  return hub.emitted('menubar:feed') as PanelFeed[];
}

function lastFeed(): PanelFeed {
  return feeds().at(-1)!;
}

function rows(feed = lastFeed()): string[] {
  return feed.sections.flatMap((s) => s.rows.map((r) => `${s.key}:${r.title}${r.label ? ` (${r.label})` : ''}`));
}

async function wait(ms: number): Promise<void> {
  await act(() => vi.advanceTimersByTimeAsync(ms));
}

async function openMainAndPanel(): Promise<void> {
  stop = await initMenuBar(trayHost(habits, uiStore));
  act(() => root.render(<PanelApp />));
  await wait(250);
}

function check(title: string): HTMLButtonElement {
  return host.querySelector<HTMLButtonElement>(`[role=checkbox][aria-label="Mark as done: ${title}"]`)!;
}

function typeAndReturn(text: string): void {
  const input = host.querySelector('input')!;
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, text);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
  act(() => input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] });
  vi.setSystemTime(NOW);
  localStorage.clear();
  localStorage.setItem('quorvane.menuBar', '1');
  resetMenuBar();
  resetQuickAdd();
  store.getState().reset();
  store.setState({ hydrated: true });
  hub = enterHub()
    .on('plugin:notification|is_permission_granted', () => true)
    .on('microsoft_store', () => false);
});

afterEach(() => {
  stop();
  vi.useRealTimers();
  Reflect.deleteProperty(window, '__QUORVANE__');
});

describe('the tray panel with the main page', () => {
  it("lists overdue and today's tasks and open habits, and the tray shows the count", async () => {
    store.getState().addTask({ title: 'Pay rent', due: { date: addDays(TODAY, -1), time: null } });
    store.getState().addTask({ title: 'Call mum', due: { date: TODAY, time: '17:00' }, priority: 2 });
    store.getState().addTask({ title: 'Later this week', due: { date: addDays(TODAY, 3), time: null } });
    store.getState().addHabit({ name: 'Water', icon: '💧', goal: 3 });
    await openMainAndPanel();
    expect(rows()).toEqual(['overdue:Pay rent (Mar 27)', 'today:Call mum (5:00 PM)', 'habits:Water (0/3)']);
    expect(hub.calls.filter(([cmd]) => cmd === 'menu_bar_count').at(-1)?.[1]).toEqual({ title: '3', tooltip: 'Quorvane: 3 things left today' });
    expect(host.querySelector('h1')?.textContent).toBe('Today');
  });

  it('keeps the tray title on the count after the tray is switched off and on, and after new quick-add keys', async () => {
    for (const title of ['One', 'Two', 'Three']) store.getState().addTask({ title, due: { date: TODAY, time: null } });
    await openMainAndPanel();
    const titleAfterLastLabels = () => {
      const lastLabels = hub.calls.map(([cmd]) => cmd).lastIndexOf('set_menu_bar');
      return hub.calls
        .slice(lastLabels)
        .filter(([cmd]) => cmd === 'menu_bar_count')
        .at(-1)?.[1];
    };
    setMenuBarOn(false);
    setMenuBarOn(true);
    await wait(250);
    expect(titleAfterLastLabels()).toEqual({ title: '3', tooltip: 'Quorvane: 3 things left today' });
    await act(() => setQuickAddKeys('Control+Shift+KeyK'));
    await wait(250);
    expect(titleAfterLastLabels()).toEqual({ title: '3', tooltip: 'Quorvane: 3 things left today' });
  });

  it('leaves out a habit whose monthly target was met earlier in the month', async () => {
    const habit = store.getState().addHabit({ name: 'Swim', frequency: { type: 'per_month', times: 2 } })!;
    for (const day of ['2026-03-02', '2026-03-05']) store.getState().cycleHabit(habit.id, day);
    store.getState().addHabit({ name: 'Walk' });
    await openMainAndPanel();
    expect(rows()).toEqual(['habits:Walk']);
    expect(hub.calls.filter(([cmd]) => cmd === 'menu_bar_count').at(-1)?.[1]).toMatchObject({ title: '1' });
  });

  it('gives the add field the focus with its first feed, and hides on the release of Escape', async () => {
    await openMainAndPanel();
    expect(document.activeElement).toBe(host.querySelector('input'));
    act(() => window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' })));
    expect(hub.count('menu_bar_hide')).toBe(0);
    act(() => window.dispatchEvent(new KeyboardEvent('keyup', { key: 'Escape' })));
    expect(hub.count('menu_bar_hide')).toBe(1);
  });

  it('sends one feed for a burst of changes, and an unchanged feed not again', async () => {
    await openMainAndPanel();
    const before = feeds().length;
    for (const title of ['One', 'Two', 'Three']) store.getState().addTask({ title, due: { date: TODAY, time: null } });
    await wait(249);
    expect(feeds()).toHaveLength(before);
    await wait(1);
    expect(feeds()).toHaveLength(before + 1);
    expect(rows()).toEqual(['today:One (Today)', 'today:Two (Today)', 'today:Three (Today)']);
    await wait(60_000);
    expect(feeds()).toHaveLength(before + 1);
  });

  it('with the tray off tells the shell once and builds no feed', async () => {
    localStorage.setItem('quorvane.menuBar', '0');
    resetMenuBar();
    await openMainAndPanel();
    store.getState().addTask({ title: 'Something', due: { date: TODAY, time: null } });
    await wait(60_000);
    expect(hub.calls.filter(([cmd]) => cmd === 'set_menu_bar').map(([, args]) => args.on)).toEqual([false]);
    expect(feeds()).toEqual([]);
  });

  it('completes a ticked task after the wait, and a second tick within it takes the first back', async () => {
    const keep = store.getState().addTask({ title: 'Keep me', due: { date: TODAY, time: null } })!;
    const done = store.getState().addTask({ title: 'Tick me', due: { date: TODAY, time: null } })!;
    await openMainAndPanel();

    act(() => check('Keep me').click());
    expect(check('Keep me').getAttribute('aria-checked')).toBe('true');
    await wait(PANEL_TICK_WAIT_MS - 100);
    act(() => check('Keep me').click());
    act(() => check('Tick me').click());
    await wait(PANEL_TICK_WAIT_MS - 1);
    expect(store.getState().tasks.get(done.id)?.status).toBe('open');
    await wait(1);
    expect(store.getState().tasks.get(done.id)?.status).toBe('done');
    expect(store.getState().tasks.get(keep.id)?.status).toBe('open');
    await wait(250);
    expect(rows()).toEqual(['today:Keep me (Today)']);
    expect(check('Keep me').getAttribute('aria-checked')).toBe('false');
  });

  it('leaves a habit alone when the main window finished it during the wait', async () => {
    const habit = store.getState().addHabit({ name: 'Stretch', goal: 1 })!;
    await openMainAndPanel();
    act(() => check('Stretch').click());
    store.getState().cycleHabit(habit.id, TODAY);
    await wait(PANEL_TICK_WAIT_MS);
    expect(findHabitLog(store.getState().habitLogs.values(), habit.id, TODAY)?.count).toBe(1);
  });

  it.each([
    ['a deleted habit', (id: string) => store.getState().deleteHabit(id)],
    ['an archived habit', (id: string) => store.getState().updateHabit(id, { archived: true })],
  ])('does nothing for %s', async (_name, change) => {
    const habit = store.getState().addHabit({ name: 'Read', goal: 2 })!;
    await openMainAndPanel();
    act(() => check('Read').click());
    change(habit.id);
    await wait(PANEL_TICK_WAIT_MS);
    expect(findHabitLog(store.getState().habitLogs.values(), habit.id, TODAY)).toBeUndefined();
  });

  it('adds a task for today quietly, and confirms one for a later day', async () => {
    await openMainAndPanel();
    typeAndReturn('  Buy bread  ');
    typeAndReturn('Dentist next friday');
    typeAndReturn('   ');
    const added = [...store.getState().tasks.values()].map((t) => [t.title, t.due?.date]).sort();
    expect(added).toEqual([
      ['Buy bread', TODAY],
      ['Dentist', '2026-04-03'],
    ]);
    expect(hub.emitted('menubar:added')).toEqual([{ message: null }, { message: 'Added “Dentist”' }]);
    expect(host.querySelector('[role=status]')?.textContent).toBe('Added “Dentist”');
  });

  it('shows the still-running notice once per device', async () => {
    await openMainAndPanel();
    hub.deliver('menubar:hidden');
    hub.deliver('menubar:hidden');
    await wait(0);
    expect(hub.count('plugin:notification|notify')).toBe(1);
    expect(localStorage.getItem('quorvane.menuBarTold')).toBe('1');
  });
});
