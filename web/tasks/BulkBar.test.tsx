import { act } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import type { List, Task } from '../model';
import { uiStore } from '../shell';
import { store, whenHydrated } from '../store';
import { BulkBar } from './BulkBar';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

const VIEWED = 'viewed0000000000000001';

/** A list shared with this person to view only, holding one task. */
function addViewedTask(): string {
  const list: List = { id: VIEWED, name: 'Club', color: '#3b82f6', icon: null, sortOrder: 9, archived: false, shareId: VIEWED, createdAt: 1, updatedAt: 1, deleted: false };
  const mine = store.getState().addTask({ title: 'Bring chairs' })!;
  const task: Task = { ...mine, id: 'viewedtask000001', listId: VIEWED, shareId: VIEWED, tags: ['club'] };
  store.getState().deleteTask(mine.id, { bin: false });
  store.setState({ lists: new Map([...store.getState().lists, [list.id, list]]), tasks: new Map([...store.getState().tasks, [task.id, task]]) });
  store.getState().setShareRoles({ [VIEWED]: 'viewer' });
  return task.id;
}

function button(name: string): HTMLButtonElement {
  const found = [...document.querySelectorAll('button')].find((b) => b.textContent === name || b.getAttribute('aria-label') === name);
  if (!found) throw new Error(`no button “${name}”`);
  return found;
}

async function click(name: string): Promise<void> {
  await act(async () => button(name).click());
}

async function typeTag(text: string): Promise<void> {
  const field = document.querySelector<HTMLInputElement>('input[aria-label="Tag"], input[placeholder="sprint"]')!;
  await act(async () => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(field, text);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

let viewed = '';

beforeAll(async () => {
  await whenHydrated();
  viewed = addViewedTask();
});

describe('the bulk bar', () => {
  it('after Complete keeps selected only the rows still there: a repeating task rolls on and stays', async () => {
    const s = store.getState();
    const plain = s.addTask({ title: 'Post the letter' })!;
    const daily = s.addTask({ title: 'Stretch', due: { date: '2026-03-10', time: null }, recurrence: { freq: 'daily', interval: 1 } })!;
    await act(async () => uiStore.getState().setSelected([plain.id, daily.id]));
    await act(async () => root.render(<BulkBar />));
    await click('Complete');
    expect(uiStore.getState().selectedIds).toEqual([daily.id]);
    expect(uiStore.getState().toast).toMatchObject({ text: '2 tasks completed', action: { label: 'Undo' } });
  });

  it.each<[string, () => string[], string, string, boolean]>([
    ['a tag none of them has is removed from no task, with nothing to undo', () => [store.getState().addTask({ title: 'Oil the hinge' })!.id], 'garden', '#garden removed from 0 tasks', false],
    ['a tag on a viewed task is refused, never reported as removed', () => [viewed], 'club', 'You can view this list but not change it.', false],
    ['a tag is removed from the one of mine that has it', () => [viewed, store.getState().addTask({ title: 'Dig', tags: ['club'] })!.id], 'club', '#club removed from 1 task', true],
  ])('%s', async (_name, ids, tag, text, undo) => {
    await act(async () => uiStore.getState().setSelected(ids()));
    await act(async () => root.render(<BulkBar />));
    await click('Tags');
    await typeTag(tag);
    await click('Remove');
    const toast = uiStore.getState().toast!;
    expect(toast.text).toBe(text);
    expect(toast.action !== undefined).toBe(undo);
    expect(host.textContent).toContain('selected');
  });
});
