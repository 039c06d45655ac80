import { afterEach, describe, expect, it } from 'vitest';
import { isInInbox } from '../model';
import { store } from '../store';
import { answerAsk, pendingAsk } from './ask';
import { applyListDrop, deleteFilterAsking, deleteListAsking, deleteTagAsking, moveFolder } from './sidebarActions';
import { planListDrop, shownListsOf } from './sidebarDrop';
import { uiStore } from './uiStore';
import type { View } from './views';

/** Answers the question on screen once it is asked. */
async function answer(value: string | false): Promise<void> {
  await Promise.resolve();
  const pending = pendingAsk();
  if (!pending) throw new Error('nothing was asked');
  answerAsk(pending.id, value);
}

afterEach(() => uiStore.getState().setView({ kind: 'smart', id: 'today' }));

describe('deleting what is on screen', () => {
  it.each<[string, () => { view: View; run: () => Promise<unknown> }, View]>([
    [
      'a list goes to Today',
      () => {
        const list = store.getState().addList('Groceries');
        return { view: { kind: 'list', id: list.id }, run: () => deleteListAsking(list) };
      },
      { kind: 'smart', id: 'today' },
    ],
    [
      'a saved filter goes to Today',
      () => {
        const filter = store.getState().addSavedFilter('Urgent', { priorities: [3] });
        return { view: { kind: 'filter', id: filter.id }, run: () => deleteFilterAsking(filter) };
      },
      { kind: 'smart', id: 'today' },
    ],
    [
      'a tag goes to the Inbox',
      () => {
        store.getState().addTask({ title: 'Water plants', tags: ['garden'] });
        const tag = [...store.getState().tags.values()].find((t) => t.name === 'garden')!;
        return { view: { kind: 'tag', name: 'garden' }, run: () => deleteTagAsking(tag) };
      },
      { kind: 'smart', id: 'inbox' },
    ],
  ])('%s', async (_name, make, after) => {
    const { view, run } = make();
    uiStore.getState().setView(view);
    const done = run();
    await answer('ok');
    await done;
    expect(uiStore.getState().view).toEqual(after);
  });

  it('a cancelled question changes nothing', async () => {
    const list = store.getState().addList('Keep me');
    uiStore.getState().setView({ kind: 'list', id: list.id });
    const done = deleteListAsking(list);
    await answer(false);
    await done;
    expect(store.getState().lists.get(list.id)?.deleted).toBe(false);
    expect(uiStore.getState().view).toEqual({ kind: 'list', id: list.id });
  });

  it('moving its tasks to the Inbox keeps them', async () => {
    const list = store.getState().addList('Errands');
    const task = store.getState().addTask({ title: 'Post the letter', listId: list.id })!;
    store.getState().completeTask(store.getState().addTask({ title: 'Already done', listId: list.id })!.id);
    const done = deleteListAsking(list);
    await Promise.resolve();
    // Only open tasks are counted, and only then is keeping them offered.
    expect(pendingAsk()?.request).toMatchObject({ message: 'This list has 1 open task.', alternative: { value: 'move' } });
    await answer('move');
    await done;
    const kept = store.getState().tasks.get(task.id)!;
    expect(kept.deleted).toBe(false);
    expect(isInInbox(kept, store.getState().lists)).toBe(true);
  });
});

describe('moving a folder', () => {
  it('swaps it with its neighbour and does nothing at either end', () => {
    const s = store.getState();
    const [a, , c] = ['A', 'B', 'C'].map((n) => s.addListFolder(n));
    const folders = () => [...(store.getState().settings.get('settings')?.listFolders ?? [])].sort((x, y) => x.sortOrder - y.sortOrder);
    const order = () => folders().map((f) => f.name);
    moveFolder(folders(), a!.id, -1);
    expect(order()).toEqual(['A', 'B', 'C']);
    moveFolder(folders(), a!.id, 1);
    expect(order()).toEqual(['B', 'A', 'C']);
    moveFolder(folders(), c!.id, 1);
    expect(order()).toEqual(['B', 'A', 'C']);
  });
});

describe('dropping a list and undoing', () => {
  /** Folder Home holds Garden (archived) then Kitchen; Work holds Office; Errands is loose. */
  function sidebar() {
    const s = store.getState();
    const [garden, kitchen, office, errands] = ['Garden', 'Kitchen', 'Office', 'Errands'].map((name) => s.addList(name));
    const home = s.addListFolder('Home')!;
    const work = s.addListFolder('Work')!;
    s.moveListToFolder(garden!.id, home.id);
    s.moveListToFolder(kitchen!.id, home.id);
    s.moveListToFolder(office!.id, work.id);
    s.updateList(garden!.id, { archived: true });
    return { garden: garden!.id, kitchen: kitchen!.id, errands: errands!.id, work: work.id };
  }

  // The folders and lists as a person sees them, without the stamps of when they were written.
  function arrangement(): unknown {
    const s = store.getState();
    const lists = [...s.lists.values()].filter((l) => !l.deleted).map(({ id, sortOrder, archived }) => ({ id, sortOrder, archived }));
    return { folders: s.getSettings().listFolders, lists };
  }

  it.each<[string, (ids: ReturnType<typeof sidebar>) => [string, string], string]>([
    ['an archived list onto another folder', (ids) => [ids.garden, `folder:${ids.work}`], 'Garden moved to Work'],
    ['an archived list onto the lists heading', (ids) => [ids.garden, 'folder:none'], 'Garden moved out of Home'],
    ['a list onto a loose one, leaving its folder', (ids) => [ids.kitchen, `list:${ids.errands}`], 'Kitchen moved out of Home'],
  ])('%s goes back where it was', (_name, pick, text) => {
    const ids = sidebar();
    const [listId, target] = pick(ids);
    const before = arrangement();
    const s = store.getState();
    const plan = planListDrop(
      shownListsOf(
        [...s.lists.values()].filter((l) => !l.deleted),
        s.getSettings().listFolders,
      ),
      listId,
      target,
    );
    expect(plan).not.toBeNull();
    applyListDrop(s.lists.get(listId)!, plan!, (id) => s.getSettings().listFolders.find((f) => f.id === id)?.name ?? '');
    expect(arrangement()).not.toEqual(before);
    expect(uiStore.getState().toast?.text).toBe(text);
    uiStore.getState().toast!.action!.run();
    expect(arrangement()).toEqual(before);
  });
});
