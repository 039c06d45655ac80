import { beforeAll, describe, expect, it } from 'vitest';
import { defaultSettings, type List } from '../model';
import { store, whenHydrated } from '../store';
import type { MenuItem } from '../ui';
import { filterMenu, listMenu, smartMenu } from './headerMenus';

/** A menu as its labels, a group as its heading (its own items are the "Show" choices). */
const labels = (items: readonly MenuItem[]): string[] => items.map((item) => (item.kind === 'separator' ? '—' : item.label));

const settings = defaultSettings(0);
const nothing = () => undefined;
let list: List;

beforeAll(async () => {
  await whenHydrated();
  list = store.getState().addList('Groceries');
});

describe('the header menus of the list page', () => {
  it.each<[string, () => MenuItem[], string[]]>([
    ['Today', () => smartMenu({ kind: 'smart', id: 'today' }, settings, true), ['Group by list', 'Show: Just tasks', 'Select all']],
    ['a day view with no rows', () => smartMenu({ kind: 'smart', id: 'upcoming' }, settings, false), ['Show: Just tasks']],
    ['a search', () => smartMenu({ kind: 'search', query: 'milk' }, settings, true), ['Show: Just tasks', 'Select all']],
    ['a saved filter', () => filterMenu({ kind: 'filter', id: 'f1' }, settings, nothing), ['Edit filter…', 'Show: Just tasks']],
    [
      'a private list',
      () => listMenu({ list, settings, canEdit: true, owner: true, rowsShown: true, addSection: nothing, addSeveral: nothing, pasteTasks: nothing, editList: nothing }),
      ['Edit list', 'Add several tasks…', 'Paste tasks…', 'Add section', 'Show as a board', 'Sort: Smart', 'Show: Just tasks', 'Select all', 'Export', 'Share…', 'Archive', '—', 'Delete list'],
    ],
    [
      'a shared list the person edits but does not own',
      () => listMenu({ list: { ...list, shareId: 's1' }, settings, canEdit: true, owner: false, rowsShown: false, addSection: nothing, addSeveral: nothing, pasteTasks: nothing, editList: nothing }),
      ['Add several tasks…', 'Paste tasks…', 'Add section', 'Show as a board', 'Sort: Smart', 'Show: Just tasks', 'Export', 'Sharing settings…', 'Activity…', 'Archive', '—', 'Leave list…'],
    ],
    [
      'a shared list the person only views',
      () => listMenu({ list: { ...list, shareId: 's1' }, settings, canEdit: false, owner: false, rowsShown: true, addSection: nothing, addSeveral: nothing, pasteTasks: nothing, editList: nothing }),
      ['Show: Just tasks', 'Select all', 'Export', 'Sharing settings…', 'Activity…', 'Archive', '—', 'Leave list…'],
    ],
    [
      'a bucket item, whose own editor is not on this page',
      () => listMenu({ list: { ...list, bucket: true }, settings, canEdit: true, owner: true, rowsShown: false, addSection: nothing, addSeveral: nothing, pasteTasks: nothing, editList: nothing }),
      ['Add several tasks…', 'Paste tasks…', 'Add section', 'Show as a board', 'Show: Just tasks', 'Export', 'Share…', '—', 'Delete list'],
    ],
  ])('%s', (_name, menu, expected) => {
    expect(labels(menu())).toEqual(expected);
  });
});
