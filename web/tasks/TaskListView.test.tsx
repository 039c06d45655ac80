import { act } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { setPageLinks, uiStore } from '../shell';
import { store, useVesk, whenHydrated } from '../store';
import { TaskListView } from './TaskListView';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
  store.getState().addTask({ title: 'Renew passport' });
  store.getState().setDayNote('2026-03-02', 'Walked along the harbour at dusk');
});

describe('a search on the list page', () => {
  it.each([
    ['finds only a day note: the match shows and the page is not called empty', 'harbour', false, true],
    ['finds a task and no note', 'passport', false, false],
    ['finds nothing', 'volcano', true, false],
  ])('%s', async (_, query, empty, journal) => {
    await act(async () => uiStore.getState().setView({ kind: 'search', query }));
    await act(async () => root.render(<TaskListView />));
    expect(host.textContent!.includes('No matches.')).toBe(empty);
    expect(host.querySelector('section[aria-label="Journal"]') !== null).toBe(journal);
  });
});

describe('Today with no tasks left', () => {
  it('is called empty only until a habit is still to do', async () => {
    // The habits page lends the strip; here a stand-in counts every habit as left.
    setPageLinks({ TodayHabits: () => <section aria-label="Habits" />, useHabitsLeftToday: () => useVesk((s) => s.habits.size) });
    await act(async () => uiStore.getState().setView({ kind: 'smart', id: 'today' }));
    await act(async () => root.render(<TaskListView />));
    expect(host.textContent).toContain('Nothing left for today.');
    await act(async () => void store.getState().addHabit({ name: 'Stretch', goal: 1 }));
    expect(host.textContent).not.toContain('Nothing left for today.');
    expect(host.querySelector('section[aria-label="Habits"]')).not.toBeNull();
  });
});
