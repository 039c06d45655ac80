import { act } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { store, whenHydrated } from '../store';
import { focusTimer } from './focusApp';
import { FocusView } from './FocusView';
import { pressKey, typeKeys } from '../../tests/kit/keys';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

let finishedId = '';

beforeAll(async () => {
  await whenHydrated();
  const s = store.getState();
  const [, , , finished, binned] = s.addTasks(['zebra', 'Apple', 'éclair', 'Finished', 'Binned'].map((title) => ({ title })));
  s.completeTask(finished!.id);
  s.deleteTask(binned!.id);
  finishedId = finished!.id;
});

const field = () => host.querySelector<HTMLInputElement>('input[role="combobox"]')!;
// The list floats at the end of the page, outside the page's own tree.
const shown = () => [...document.querySelectorAll('[role="option"]')].map((o) => o.textContent);
const highlighted = () => document.querySelector('[role="option"][aria-selected="true"]')?.textContent;
const setSize = () => Number(document.querySelector('[role="option"]')?.getAttribute('aria-setsize'));

describe("the focus page's task choice", () => {
  it('offers no task, the chosen task that is done, then the open tasks by title, opened on the chosen one', async () => {
    focusTimer.getState().setTask(finishedId);
    await act(async () => root.render(<FocusView />));
    expect(field().value).toBe('Finished');
    expect(field().getAttribute('aria-expanded')).toBe('false');
    await act(async () => field().click());
    expect(shown()).toEqual(['No task', 'Finished', 'Apple', 'éclair', 'zebra']);
    expect(highlighted()).toBe('Finished');
    expect(field().getAttribute('aria-activedescendant')).toBe(document.querySelector('[role="option"][aria-selected="true"]')!.id);
    await pressKey(field(), 'ArrowUp');
    await pressKey(field(), 'Enter');
    expect(focusTimer.getState().taskId).toBeNull();
    expect(field().value).toBe('No task');
    expect(document.querySelector('[role="listbox"]')).toBeNull();
  });

  it('finds tasks among thousands by a typed text in any case, draws only rows near the shown ones, and leaves the choice on Escape', async () => {
    const titles = Array.from({ length: 2_500 }, (_, i) => `Task ${String(i).padStart(4, '0')}`);
    const added = store.getState().addTasks(titles.map((title) => ({ title })));
    focusTimer.getState().setTask(null);
    await act(async () => root.render(<FocusView />));
    await act(async () => field().click());
    expect(setSize()).toBe(2_500 + 4);
    expect(shown().length).toBeLessThan(20);
    // Far down the list, the row the field points to is there.
    for (let i = 0; i < 5; i++) await pressKey(field(), 'PageDown');
    expect(document.getElementById(field().getAttribute('aria-activedescendant')!)?.textContent).toBe('Task 0037');

    await typeKeys(field(), 'TASK 00');
    expect(setSize()).toBe(100);
    expect(shown().slice(0, 2)).toEqual(['Task 0000', 'Task 0001']);
    await pressKey(field(), 'ArrowDown');
    await pressKey(field(), 'Enter');
    expect(focusTimer.getState().taskId).toBe(added[1]!.id);
    expect(field().value).toBe('Task 0001');

    await act(async () => field().click());
    await typeKeys(field(), 'no such title');
    expect(document.body.textContent).toContain('No matches.');
    await pressKey(field(), 'Escape');
    expect(focusTimer.getState().taskId).toBe(added[1]!.id);
    expect(field().value).toBe('Task 0001');
  });
});

describe("the focus page's history", () => {
  it('writes every figure in one form and calls a task without a list in the Inbox', async () => {
    const inbox = store.getState().addTask({ title: 'Read the post' })!;
    // Early today, so that the session falls on today whenever the test runs.
    const start = new Date().setHours(0, 30, 0, 0);
    store.getState().addFocusSession({ taskId: inbox.id, kind: 'focus', startedAt: start, endedAt: start + 25 * 60_000, plannedMinutes: 25, completed: true });
    await act(async () => root.render(<FocusView />));
    const side = host.querySelector('[aria-label="Focus history"]')!;
    expect([...side.querySelectorAll('.focus-figures strong')].map((s) => s.textContent)).toEqual(['25m', '25m', '25m']);
    expect(side.textContent).toContain('Inbox25m');
    expect(side.textContent).not.toContain('No list');
  });
});
