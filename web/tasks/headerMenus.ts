import { t } from '../i18n';
import { LIST_SORT_MODES, type List, type Settings, type View } from '../model';
import { deleteListAsking, leaveMenuItem, pageLinks, shareMenuItems, uiStore, type ListExportKind } from '../shell';
import { DEVICE_PREFS, readPref, store, writePref } from '../store';
import type { MenuItem } from '../ui';
import { showMenuWhat } from './layout';

type ShowFlag = 'showDescriptions' | 'showSubtasks' | 'showFullTitles' | 'dayViewsShowDates';

function setSetting(flag: ShowFlag | 'todayGroupBy', value: boolean | 'day' | 'list'): void {
  store.getState().updateSettings({ [flag]: value } as Partial<Settings>);
}

interface ShowEntry {
  readonly label: string;
  readonly on: boolean;
  readonly toggle: () => void;
}

/** The "Show" submenu: the view's own items first, then descriptions, subtasks and full titles. */
export function showGroup(view: View, settings: Settings, list: List | null, canEdit: boolean): MenuItem {
  const entries: ShowEntry[] = [];
  const flag = (label: string, key: ShowFlag): ShowEntry => ({ label: t(label), on: settings[key], toggle: () => setSetting(key, !settings[key]) });
  if (view.kind === 'smart' && ['today', 'tomorrow', 'next3', 'upcoming', 'all'].includes(view.id)) entries.push(flag('taskList.showDates', 'dayViewsShowDates'));
  if (list && canEdit) entries.push({ label: t('taskList.showCompleted'), on: list.showDone === true, toggle: () => store.getState().updateList(list.id, { showDone: !list.showDone }) });
  entries.push(flag('taskList.showDescriptions', 'showDescriptions'), flag('taskList.showSubtasks', 'showSubtasks'), flag('taskList.showFullTitles', 'showFullTitles'));
  const what = showMenuWhat(entries.filter((e) => e.on).map((e) => e.label));
  return { kind: 'group', label: t('taskList.showWhat', { what }), items: entries.map((e) => ({ kind: 'check', label: e.label, checked: e.on, run: e.toggle })) };
}

function selectAllItem(rowsShown: boolean): MenuItem[] {
  return rowsShown ? [{ kind: 'action', label: t('taskList.selectAll'), run: () => uiStore.getState().selectAll() }] : [];
}

/** The options menu of smart views and searches. */
export function smartMenu(view: View, settings: Settings, rowsShown: boolean): MenuItem[] {
  const today = view.kind === 'smart' && view.id === 'today';
  const group: MenuItem[] = today
    ? [{ kind: 'check', label: t('taskList.groupByList'), checked: settings.todayGroupBy === 'list', run: () => setSetting('todayGroupBy', settings.todayGroupBy === 'list' ? 'day' : 'list') }]
    : [];
  return [...group, showGroup(view, settings, null, false), ...selectAllItem(rowsShown)];
}

/** Deletes the list as the sidebar does; a bucket item's page goes back to the bucket list. */
async function deleteShownList(list: List): Promise<void> {
  if ((await deleteListAsking(list)) && list.bucket) uiStore.getState().setPage('bucket');
}

/** "Filter options": change the filter's rules, or what its rows show. */
export function filterMenu(view: View, settings: Settings, editFilter: () => void): MenuItem[] {
  return [{ kind: 'action', label: t('taskList.editFilter'), run: editFilter }, showGroup(view, settings, null, false)];
}

export interface ListMenuInput {
  readonly list: List;
  readonly settings: Settings;
  readonly canEdit: boolean;
  readonly owner: boolean;
  readonly rowsShown: boolean;
  readonly addSection: () => void;
  readonly addSeveral: () => void;
  readonly pasteTasks: () => void;
  readonly editList: () => void;
}

/** "List options": what may be done with the list, in the order people look for it. */
export function listMenu({ list, settings, canEdit, owner, rowsShown, addSection, addSeveral, pasteTasks, editList }: ListMenuInput): MenuItem[] {
  const board = list.view === 'board';
  const items: MenuItem[] = [];
  // A bucket item is edited in the bucket's own editor, which this page does not have.
  if (owner && !list.bucket) items.push({ kind: 'action', label: t('taskList.editList'), run: editList });
  if (canEdit) {
    items.push(
      { kind: 'action', label: t('taskList.addSeveral'), run: addSeveral },
      { kind: 'action', label: t('pasteTasks.open'), run: pasteTasks },
      { kind: 'action', label: t('taskList.addSection'), run: addSection },
      { kind: 'action', label: t(board ? 'taskList.showAsList' : 'taskList.showAsBoard'), run: () => toggleBoard(list) },
    );
    if (!list.bucket) {
      const mode = list.sortMode ?? 'smart';
      items.push({
        kind: 'group',
        label: t('taskList.sortBy', { how: t(`listSort.${mode}`) }),
        items: LIST_SORT_MODES.map((m) => ({ kind: 'radio', label: t(`listSort.${m}`), checked: m === mode, run: () => store.getState().updateList(list.id, { sortMode: m }) })),
      });
    }
  }
  items.push(showGroup({ kind: 'list', id: list.id }, settings, list, canEdit), ...selectAllItem(rowsShown), exportMenu(list));
  items.push(...shareMenuItems(list));
  if (!list.bucket) items.push({ kind: 'action', label: t(list.archived ? 'taskList.unarchive' : 'taskList.archive'), run: () => store.getState().updateList(list.id, { archived: !list.archived }) });
  if (owner) items.push({ kind: 'separator' }, { kind: 'action', label: t('taskList.deleteList'), danger: true, run: () => void deleteShownList(list) });
  else items.push({ kind: 'separator' }, leaveMenuItem(list));
  return items;
}

/** The list's exports, with the device's choices about done tasks. */
export function exportMenu(list: Pick<List, 'id'>): MenuItem {
  const includeDone = readPref(DEVICE_PREFS.exportIncludeDone);
  const inPlace = readPref(DEVICE_PREFS.exportDoneInPlace);
  const run = (kind: ListExportKind) => () => void pageLinks().exportList(list.id, kind, { includeDone, inPlace });
  const items: MenuItem[] = [
    { kind: 'action', label: t('list.exportCopy'), run: run('copy') },
    { kind: 'action', label: t('list.exportMarkdown'), run: run('markdown') },
    { kind: 'action', label: t('list.exportPdf'), run: run('pdf') },
    { kind: 'separator' },
    { kind: 'check', label: t('list.exportIncludeDone'), checked: includeDone, run: () => writePref(DEVICE_PREFS.exportIncludeDone, !includeDone) },
  ];
  if (includeDone) items.push({ kind: 'check', label: t('list.exportDoneInPlace'), checked: inPlace, run: () => writePref(DEVICE_PREFS.exportDoneInPlace, !inPlace) });
  return { kind: 'submenu', label: t('list.exportGroup'), items };
}

export function toggleBoard(list: List): void {
  store.getState().updateList(list.id, { view: list.view === 'board' ? 'list' : 'board' });
}
