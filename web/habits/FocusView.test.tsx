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
});
