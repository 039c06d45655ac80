import { act } from 'react';
import { beforeAll, expect, it } from 'vitest';
import { store, whenHydrated } from '../store';
import { OverviewView } from './OverviewView';
import { uiStore } from './uiStore';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
});

const rows = () => [...host.querySelectorAll('main li button')].map((b) => b.textContent);

it('says what to do before there is anything, then counts open tasks per tag and opens its view', async () => {
  await act(async () => root.render(<OverviewView kind="tags" />));
  expect(host.textContent).toContain('No tags yet. Add one to a task with #, like #home.');
  await act(async () => {
    store.getState().ensureTags(['home', 'work']);
    store.getState().addTask({ title: 'Fix the sink', tags: ['home'] });
  });
  expect(rows().sort()).toEqual(['home1', 'work']);
  await act(async () => (host.querySelector('main li button') as HTMLButtonElement).click());
  expect(uiStore.getState().view).toMatchObject({ kind: 'tag' });
});

it('shows the inbox first and an empty folder as such', async () => {
  const list = store.getState().addList('Errands')!;
  store.getState().updateSettings({ listFolders: [{ id: 'f1', name: 'Home', sortOrder: 0, listIds: [] }] });
  await act(async () => root.render(<OverviewView kind="lists" />));
  expect(rows()[0]).toMatch(/^Inbox/);
  expect(host.textContent).toContain('No lists in here yet');
  expect(rows().some((r) => r?.startsWith(list.name))).toBe(true);
});
