import { act } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import type { Task } from '../model';
import { uiStore } from '../shell';
import { store } from '../store';
import { TaskRows } from './TaskRows';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

afterEach(() => {
  uiStore.getState().clearSelected();
  uiStore.getState().selectTask(null);
});

function draw(tasks: readonly Task[]) {
  act(() => root.render(<TaskRows tasks={tasks} drawn={50} onShowMore={() => undefined} dayShown={null} now={Date.now()} label="Rows" />));
}

function click(task: Task, shiftKey = false) {
  const row = host.querySelector<HTMLElement>(`[data-task-id="${task.id}"]`)!;
  act(() => row.dispatchEvent(new MouseEvent('click', { bubbles: true, shiftKey })));
}

describe('rows of a group', () => {
  it('selects a shift-click range from the rows drawn now, after others came in between', () => {
    const [a, b, c, d, e] = store.getState().addTasks(['A', 'B', 'C', 'D', 'E'].map((title) => ({ title })));
    draw([a!, d!, e!]);
    click(a!);
    // Rows arrive between those already drawn: the range follows what is on screen at the click.
    draw([a!, b!, c!, d!, e!]);
    click(d!, true);
    expect(uiStore.getState().selectedIds).toEqual([a!.id, b!.id, c!.id, d!.id]);
  });
});
