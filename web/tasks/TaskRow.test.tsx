import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SETTINGS_ID, defaultSettings, type Settings } from '../model';
import { uiStore } from '../shell';
import { store } from '../store';
import { TaskRow } from './TaskRow';
import { TICK_DELAY_MS } from './tick';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  uiStore.getState().dismissToast();
  vi.useRealTimers();
});

function draw(id: string) {
  const task = store.getState().tasks.get(id)!;
  act(() =>
    root.render(
      <ul>
        <TaskRow task={task} now={Date.now()} />
      </ul>,
    ),
  );
}

function check(): HTMLButtonElement {
  return host.querySelector<HTMLButtonElement>('[role="checkbox"]')!;
}

const status = (id: string) => store.getState().tasks.get(id)?.status;

describe('ticking a row', () => {
  it('completes after the delay and offers an undo that reopens it', () => {
    const task = store.getState().addTask({ title: 'Post the letter' })!;
    draw(task.id);
    act(() => check().click());
    expect(check().getAttribute('aria-checked')).toBe('true');
    expect(status(task.id)).toBe('open');
    act(() => vi.advanceTimersByTime(TICK_DELAY_MS));
    expect(status(task.id)).toBe('done');
    const toast = uiStore.getState().toast!;
    expect(toast.text).toBe('Task completed');
    act(() => toast.action!.run());
    expect(status(task.id)).toBe('open');
  });

  it('stores nothing when ticked twice within the delay', () => {
    const task = store.getState().addTask({ title: 'Water the plants' })!;
    const before = store.getState().tasks.get(task.id);
    draw(task.id);
    act(() => check().click());
    act(() => vi.advanceTimersByTime(TICK_DELAY_MS - 50));
    act(() => check().click());
    act(() => vi.advanceTimersByTime(TICK_DELAY_MS * 2));
    expect(store.getState().tasks.get(task.id)).toBe(before);
    expect(uiStore.getState().toast).toBeNull();
  });

  it('completes at once when the row goes away while waiting', () => {
    const task = store.getState().addTask({ title: 'Call the plumber' })!;
    draw(task.id);
    act(() => check().click());
    act(() => root.render(<ul />));
    expect(status(task.id)).toBe('done');
  });

  it('adds one step to a countable task and keeps it open until the target', () => {
    const task = store.getState().addTask({ title: 'Read chapters', target: 2, targetUnit: null })!;
    draw(task.id);
    act(() => check().click());
    expect(store.getState().tasks.get(task.id)).toMatchObject({ status: 'open', progress: 1 });
    draw(task.id);
    act(() => check().click());
    expect(status(task.id)).toBe('done');
    expect(uiStore.getState().toast?.text).toBe('Target reached');
  });

  it('names the open task that waited for this one', () => {
    const first = store.getState().addTask({ title: 'Buy paint' })!;
    const second = store.getState().addTask({ title: 'Paint the fence' })!;
    store.getState().setTaskAfter(second.id, first.id);
    draw(first.id);
    act(() => check().click());
    act(() => vi.advanceTimersByTime(TICK_DELAY_MS));
    expect(uiStore.getState().toast?.text).toBe('Ready now: “Paint the fence”');
  });
});

describe('a title', () => {
  it('shows a safe link as a link and a script address as text', () => {
    const task = store.getState().addTask({ title: 'See https://example.org/a and javascript:alert(1) <b>x</b>' })!;
    draw(task.id);
    const links = [...host.querySelectorAll('a')].map((a) => a.getAttribute('href'));
    expect(links).toEqual(['https://example.org/a']);
    expect(host.querySelector('b')).toBeNull();
    expect(host.textContent).toContain('<b>x</b>');
  });
});

describe('the facts of a row', () => {
  it('shows focused minutes against the estimate, marked when over', () => {
    const task = store.getState().addTask({ title: 'Write the summary', durationMinutes: 20 })!;
    store.getState().logTime(task.id, 15);
    store.getState().logTime(task.id, 10);
    draw(task.id);
    const pill = host.querySelector('[aria-label="25 min focused of about 20 min"]');
    expect(pill?.textContent).toBe('25/20');
    expect(pill?.className).toContain('over');
  });

  it("shows today's planned session as its span, and otherwise the next one", () => {
    const today = new Date();
    const day = (offset: number) => new Date(today.getFullYear(), today.getMonth(), today.getDate() + offset).toLocaleDateString('sv');
    const task = store.getState().addTask({ title: 'Draft the talk' })!;
    store.getState().addSession(task.id, { date: day(2), time: '09:00', minutes: 60 });
    draw(task.id);
    expect(host.querySelector('[title^="Next session"]')).not.toBeNull();
    store.getState().addSession(task.id, { date: day(0), time: '23:00', minutes: 30 });
    draw(task.id);
    expect(host.querySelector('[title^="Session "]')?.textContent).toMatch(/11:00/);
  });
});

describe('the deadline pill', () => {
  const kept = store.getState().settings;
  afterEach(() => store.setState({ settings: kept }));

  // The due against a deadline at 12:00 five days ahead; the detail panel's pace rule decides
  // whether the pill tells a due after the deadline.
  it.each<[string, Partial<Settings> | null, string | null, boolean]>([
    ['a due later on the deadline day, pace never chosen', null, '18:00', true],
    ['a due earlier on the deadline day', null, '09:00', false],
    ['a due all day on the deadline day', null, null, false],
    ['pace off by default but never chosen', { deadlinePace: false, deadlinePaceChosen: false }, '18:00', true],
    ['pace turned off', { deadlinePace: false, deadlinePaceChosen: true }, '18:00', false],
  ])('%s', (_, settings, time, warned) => {
    if (settings) store.setState({ settings: new Map([[SETTINGS_ID, { ...defaultSettings(0), ...settings }]]) });
    const now = new Date();
    const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 5).toLocaleDateString('sv');
    const task = store.getState().addTask({ title: 'Hand in the report', due: { date: day, time }, deadline: { date: day, time: '12:00' } })!;
    draw(task.id);
    const title = host.querySelector('[title^="Deadline"]')?.getAttribute('title') ?? '';
    expect(title.includes('planned after it')).toBe(warned);
  });
});

describe('row input', () => {
  it('keeps a ticked row in place where the list shows done tasks', () => {
    const task = store.getState().addTask({ title: 'Sort the mail' })!;
    const rowClass = (keepsDone: boolean) => {
      act(() =>
        root.render(
          <ul>
            <TaskRow task={store.getState().tasks.get(task.id)!} now={Date.now()} keepsDone={keepsDone} />
          </ul>,
        ),
      );
      act(() => check().click());
      const cls = host.querySelector('li')!.className;
      act(() => check().click());
      return cls;
    };
    expect(rowClass(false)).toContain('task-row--leaving');
    expect(rowClass(true)).not.toContain('task-row--leaving');
  });
});
