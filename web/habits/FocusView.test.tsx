import { act } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { store, whenHydrated } from '../store';
import { focusTimer } from './focusApp';
import { FocusView } from './FocusView';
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

describe("the focus page's task picker", () => {
  it('offers the open tasks by title, keeping a chosen task that is done', async () => {
    focusTimer.getState().setTask(finishedId);
    await act(async () => root.render(<FocusView />));
    const picker = host.querySelector<HTMLSelectElement>('.focus-task select')!;
    expect([...picker.options].map((o) => o.textContent)).toEqual(['No task', 'Finished', 'Apple', 'éclair', 'zebra']);
    expect(picker.value).toBe(finishedId);
  });

  it('fills a long list in runs, in title order, keeping an open chosen task chosen throughout', async () => {
    const titles = Array.from({ length: 2_500 }, (_, i) => `Task ${String(i).padStart(4, '0')}`);
    const added = store.getState().addTasks(titles.map((title) => ({ title })));
    const chosen = added.at(-1)!;
    focusTimer.getState().setTask(chosen.id);
    await act(async () => root.render(<FocusView />));
    const picker = host.querySelector<HTMLSelectElement>('.focus-task select')!;
    const seen: string[] = [];
    for (let waited = 0; picker.options.length < titles.length + 4 && waited < 5_000; waited += 20) {
      seen.push(picker.value);
      await act(() => new Promise((resolve) => setTimeout(resolve, 20)));
    }
    expect([...picker.options].map((o) => o.textContent)).toEqual(['No task', 'Apple', 'éclair', ...titles, 'zebra']);
    expect(new Set([...seen, picker.value])).toEqual(new Set([chosen.id]));
  });
});
