import { act } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { ConfirmDialog } from '../shell';
import { store, whenHydrated } from '../store';
import { BinView } from './BinView';
import { afterSteps, host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
  const task = store.getState().addTask({ title: 'Old receipt' })!;
  store.getState().deleteTask(task.id);
});

describe('the bin with one task in it', () => {
  it.each([
    ['"Delete all for good" asks about the bin', 'Delete all for good', 'Delete 1 task for good?', 'Their words and files'],
    ['"Delete forever" on the row asks about that task', 'Delete “Old receipt” forever', 'Delete “Old receipt” for good?', 'Its words and files'],
  ])('%s', async (_name, button, title, hint) => {
    await act(async () =>
      root.render(
        <>
          <BinView />
          <ConfirmDialog />
        </>,
      ),
    );
    const control = [...host.querySelectorAll('button')].find((b) => b.textContent === button || b.getAttribute('aria-label') === button)!;
    await act(async () => control.click());
    const question = [...document.querySelectorAll('dialog')].find((d) => d.textContent?.includes('for good?'))!;
    expect(question.textContent).toContain(title);
    expect(question.textContent).toContain(hint);
    const cancel = [...question.querySelectorAll('button')].find((b) => b.textContent === 'Cancel')!;
    await act(async () => cancel.click());
  });
});

describe('a bin of many deleted tasks', () => {
  it('draws its rows in steps and restores every task, drawn or not', async () => {
    const s = store.getState();
    s.deleteTasks(s.addTasks(Array.from({ length: 250 }, (_, i) => ({ title: `Deleted ${i}` }))).map((task) => task.id));
    await act(async () => root.render(<BinView />));
    const rows = () => host.querySelectorAll('li.bin__row').length;
    expect(rows()).toBe(30);
    await afterSteps();
    expect(rows()).toBe(200);
    expect(host.querySelector('.task-list__count')!.textContent).toBe('251');
    await act(async () => host.querySelector<HTMLButtonElement>('.show-more')!.click());
    expect(rows()).toBe(251);
    await act(async () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Restore all')!.click());
    expect([...store.getState().tasks.values()].filter((task) => task.deleted)).toEqual([]);
    expect(rows()).toBe(0);
  });
});
