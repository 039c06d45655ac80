import { act } from 'react';
import { beforeAll, expect, it } from 'vitest';
import { store, whenHydrated } from '../store';
import { Sidebar } from '.';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
});

/** The sidebar's rows as they read: name and count. */
const rows = () => [...host.querySelectorAll('nav li > button[aria-label]')].map((b) => `${b.getAttribute('aria-label')} ${b.querySelector('.nav-item__count')?.textContent ?? ''}`.trim());

// The sidebar's rows skip their drawing when an edit leaves their inputs as they were; each edit
// here changes what one of them shows, and the row must show it.
it('shows every change to a list, a saved filter or a tag that a task edit or a rename makes', async () => {
  const s = () => store.getState();
  const list = s().addList('Errands');
  const filter = s().addSavedFilter('Urgent', { priorities: [3] });
  const task = s().addTask({ title: 'Buy stamps', listId: list.id })!;
  await act(async () => root.render(<Sidebar pages={{ has: () => true }} />));
  expect(rows()).toEqual(expect.arrayContaining(['Errands 1', 'Urgent']));

  const steps: [string, () => void, string][] = [
    ['a second task in the list', () => void s().addTask({ title: 'Post the parcel', listId: list.id }), 'Errands 2'],
    ['a task made urgent', () => s().updateTask(task.id, { priority: 3 }), 'Urgent 1'],
    ['the list renamed', () => s().updateList(list.id, { name: 'Shopping' }), 'Shopping 2'],
    ['the filter renamed', () => s().updateSavedFilter(filter.id, { name: 'Now' }), 'Now 1'],
    ['a tag given to a task', () => s().updateTask(task.id, { tags: ['post'] }), 'post 1'],
    ['the task done', () => s().completeTask(task.id), 'Shopping 1'],
  ];
  for (const [name, edit, shown] of steps) {
    await act(async () => edit());
    expect(rows(), name).toContain(shown);
  }

  // A list row keeps its menu while only its count changes; a new colour reaches its dot and the
  // menu's swatches.
  const color = list.color === '#ef4444' ? '#22c55e' : '#ef4444';
  await act(async () => s().updateList(list.id, { color }));
  const row = host.querySelector('button[aria-label="Shopping"]')!.closest('li')!;
  expect(row.querySelector<HTMLElement>('.dot')!.style.background).toBe(color);
  await act(async () => row.querySelector<HTMLButtonElement>('button[aria-haspopup="menu"]')!.click());
  expect(document.querySelector('[role="menu"] [aria-checked="true"]')?.getAttribute('aria-label')).toContain(color);
});
