import { act, type ComponentType } from 'react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { store, whenHydrated } from '../store';
import { SHELL_PAGES, Sidebar, uiStore, viewKey } from '../shell';
import { TaskListView } from '../tasks';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

let ListsOverview: ComponentType = () => null;

beforeAll(async () => {
  ListsOverview = (await SHELL_PAGES.lists!()).default;
  await whenHydrated();
  const s = store.getState();
  const errands = s.addList('Errands').id;
  for (const title of ['Buy stamps', 'Post the parcel', 'Return the books']) s.addTask({ title, listId: errands, tags: ['town'] });
  s.addTask({ title: 'Sort the inbox' });
  await act(async () => uiStore.getState().setView({ kind: 'list', id: errands }));
});

afterEach(() => {
  store.setState({ hydrated: true, firstScreen: null });
});

const shownCounts = () => [...host.querySelectorAll('.nav-item__count, .task-list__count, .overview__count')].map((e) => e.textContent);

describe('counts while only the first screen is in', () => {
  it.each([
    ['the sidebar', () => <Sidebar pages={{ has: () => true }} />],
    ['the lists overview', () => <ListsOverview />],
    ['the list page', () => <TaskListView />],
  ])('%s shows no count until all the data is in, then the true ones', async (_, page) => {
    await act(async () => store.setState({ hydrated: false, firstScreen: { kinds: ['lists'], view: viewKey(uiStore.getState().view) } }));
    await act(async () => root.render(page()));
    expect(shownCounts()).toEqual([]);
    await act(async () => store.setState({ hydrated: true, firstScreen: null }));
    // The list of three open tasks is counted whole on every page.
    expect(shownCounts().some((text) => /^3\b/.test(text ?? ''))).toBe(true);
  });
});
