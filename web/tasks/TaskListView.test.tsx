import { act } from 'react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { addDays, todayStr, type SmartViewId } from '../model';
import { reminderPermissionStore } from '../reminders';
import { ConfirmDialog, setPageLinks, uiStore } from '../shell';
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

describe('the header of the list page', () => {
  const byText = (selector: string, text: string) => [...document.querySelectorAll<HTMLElement>(selector)].find((el) => el.textContent?.trim() === text);
  const openMenu = async (menu: string, entry: string) => {
    await act(async () => host.querySelector<HTMLButtonElement>(`button[aria-label="${menu}"]`)!.click());
    const item = byText('[role^="menuitem"]', entry);
    if (!item) throw new Error(`no "${entry}" in ${menu}`);
    await act(async () => item.click());
  };
  const dialog = (title: string) => document.querySelector<HTMLDialogElement>(`dialog[aria-label="${title}"]`);
  const show = async (view: Parameters<ReturnType<typeof uiStore.getState>['setView']>[0]) => {
    await act(async () => uiStore.getState().setView(view));
    await act(async () => root.render(<TaskListView />));
  };

  it('opens the list editor on the shown list from "Edit list"', async () => {
    const list = store.getState().addList('Garden');
    await show({ kind: 'list', id: list.id });
    await openMenu('List options', 'Edit list');
    expect(dialog('Edit list')?.querySelector<HTMLInputElement>('input')?.value).toBe('Garden');
  });

  it('opens the filter editor on the shown filter from "Edit filter…"', async () => {
    const filter = store.getState().addSavedFilter('Urgent', { priorities: [3] });
    await show({ kind: 'filter', id: filter.id });
    await openMenu('Filter options', 'Edit filter…');
    expect(dialog('Edit filter')?.querySelector<HTMLInputElement>('input')?.value).toBe('Urgent');
  });

  it('offers a search as a new filter with the words typed', async () => {
    await show({ kind: 'search', query: 'passport' });
    const chip = byText('button', 'Save as filter…')!;
    expect(chip.title).toBe('Keep this search as a list of its own');
    await act(async () => chip.click());
    const words = [...dialog('New filter')!.querySelectorAll<HTMLInputElement>('input')].map((input) => input.value);
    expect(words).toContain('passport');
  });

  it('marks a list kept on this device only', async () => {
    const here = store.getState().addList('Diary', null, { deviceOnly: true });
    await show({ kind: 'list', id: here.id });
    expect(host.querySelector('header [aria-label="Only on this device"]')).not.toBeNull();
    await show({ kind: 'list', id: store.getState().addList('Shopping').id });
    expect(host.querySelector('header [aria-label="Only on this device"]')).toBeNull();
  });

  it('asks before deleting the list as the sidebar does, offering to keep its open tasks', async () => {
    const list = store.getState().addList('Errands');
    store.getState().addTask({ title: 'Post the letter', listId: list.id });
    await act(async () => uiStore.getState().setView({ kind: 'list', id: list.id }));
    await act(async () =>
      root.render(
        <>
          <TaskListView />
          <ConfirmDialog />
        </>,
      ),
    );
    await openMenu('List options', 'Delete list');
    const question = [...document.querySelectorAll('dialog')].find((d) => d.textContent?.includes('Delete “Errands”?'))!;
    expect(question.textContent).toContain('This list has 1 open task.');
    await act(async () => byText('button', 'Move tasks to Inbox')!.click());
    expect(store.getState().lists.get(list.id)?.deleted).toBe(true);
    expect([...store.getState().tasks.values()].find((task) => task.title === 'Post the letter')?.deleted).toBe(false);
    expect(uiStore.getState().view).toEqual({ kind: 'smart', id: 'today' });
  });
});

describe('the notification banner', () => {
  it('stands at the top of the list page while a timed reminder cannot ring, but not over completed tasks', async () => {
    reminderPermissionStore.setState({ permission: 'default', bannerDismissed: false });
    store.getState().addTask({ title: 'Call the vet', due: { date: '2030-05-04', time: '10:00' }, reminders: [15] });
    await act(async () => uiStore.getState().setView({ kind: 'smart', id: 'inbox' }));
    await act(async () => root.render(<TaskListView />));
    const banner = [...host.querySelectorAll('[role="status"]')].find((el) => el.textContent?.includes('Turn on notifications so reminders can ring'))!;
    // Above everything else on the page, the add field included.
    const addField = host.querySelector('[aria-label="Add a task to Inbox"]')!;
    expect(banner.compareDocumentPosition(addField) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
    await act(async () => uiStore.getState().setView({ kind: 'smart', id: 'completed' }));
    expect(host.textContent).not.toContain('Turn on notifications');
  });

  it('follows edits of the timed tasks: gone once none is left, back when one comes', async () => {
    reminderPermissionStore.setState({ permission: 'default', bannerDismissed: false });
    await act(async () => uiStore.getState().setView({ kind: 'smart', id: 'inbox' }));
    await act(async () => root.render(<TaskListView />));
    const shown = () => host.textContent!.includes('Turn on notifications');
    const timed = [...store.getState().tasks.values()].filter((t) => !t.deleted && t.status === 'open' && t.due?.time && (t.reminders?.length ?? 0) > 0);
    expect(timed.length > 0 && shown()).toBe(true);
    await act(
      async () =>
        void store.getState().updateTasks(
          timed.map((t) => t.id),
          { due: { date: '2030-05-04', time: null } },
        ),
    );
    expect(shown()).toBe(false);
    await act(async () => void store.getState().updateTask(timed[0]!.id, { due: { date: '2030-05-04', time: '09:30' } }));
    expect(shown()).toBe(true);
  });
});

describe('an edit on a long list', () => {
  it('changes its own row and leaves the others as they were drawn', async () => {
    const list = store.getState().addList('Errands');
    const ids = ['Buy stamps', 'Post the parcel', 'Return the books'].map((title) => store.getState().addTask({ title, listId: list.id })!.id);
    await act(async () => uiStore.getState().setView({ kind: 'list', id: list.id }));
    await act(async () => root.render(<TaskListView />));
    const row = (id: string) => host.querySelector<HTMLElement>(`li[data-task-id="${id}"]`)!;
    const before = ids.map((id) => [row(id), row(id).innerHTML] as const);
    await act(async () => store.getState().updateTask(ids[1]!, { title: 'Post the parcel to Ada' }));
    expect(row(ids[1]!).getAttribute('aria-label')).toBe('Post the parcel to Ada');
    for (const i of [0, 2]) {
      expect(row(ids[i]!)).toBe(before[i]![0]);
      expect(row(ids[i]!).innerHTML).toBe(before[i]![1]);
    }
    expect([...host.querySelectorAll('li[data-task-id]')].map((li) => li.getAttribute('data-task-id'))).toEqual(ids);
  });
});

describe('a day view with no tasks beside its countdown pills', () => {
  it.each<[SmartViewId, string, boolean]>([
    ['today', 'Nothing left for today.', true],
    ['tomorrow', 'Nothing planned for tomorrow yet. Add a task above.', false],
    ['next3', 'Nothing due in the next 3 days.', false],
    ['upcoming', 'Nothing due in the next 7 days.', false],
  ])('%s says "%s" only where it reads right beside them: %s', async (id, empty, shown) => {
    // No habit left to do: only the pills stand beside the empty text.
    setPageLinks({ useHabitsLeftToday: () => 0 });
    const today = todayStr(Date.now());
    if (store.getState().countdowns.size === 0) {
      store.getState().addCountdown({ title: 'Launch', date: today });
      store.getState().addCountdown({ title: 'Trip', date: addDays(today, 1) });
    }
    await act(async () => uiStore.getState().setView({ kind: 'smart', id }));
    await act(async () => root.render(<TaskListView />));
    expect(host.textContent!.includes(empty)).toBe(shown);
  });
});

describe('a search that finds many tasks', () => {
  const rows = () => host.querySelectorAll('li[data-task-id]').length;
  const count = () => host.querySelector('.task-list__count')?.textContent ?? null;
  const later = () => act(() => new Promise<void>((resolve) => setTimeout(resolve, 0)));

  it('shows a screenful at once and every match after it, and stays whole after an edit', async () => {
    const added = store.getState().addTasks(Array.from({ length: 45 }, (_, i) => ({ title: `Errand ${i}` })));
    await act(async () => root.render(<TaskListView />));
    act(() => uiStore.getState().setView({ kind: 'search', query: 'errand' }));
    // The first frame: the first matches, without a count that would not be the search's.
    expect(rows()).toBe(30);
    expect(count()).toBeNull();
    // The rest come in later turns, as soon as the machine gets to them.
    const eventually = (check: () => void) => vi.waitFor(async () => (await later(), check()), { timeout: 15_000 });
    await eventually(() => expect(count()).toBe('45 tasks'));
    await eventually(() => expect(rows()).toBe(45));
    act(() => void store.getState().updateTask(added[0]!.id, { title: 'Errand, renamed' }));
    expect(count()).toBe('45 tasks');
    expect(rows()).toBe(45);
  });
});
