// What the sidebar's menus and drops do to the store, with their questions and toasts.
import { t } from '../i18n';
import { normalizeTagName, type List, type ListFolder, type SavedFilter, type Tag } from '../model';
import { store } from '../store';
import { ask, askText } from './ask';
import type { ListDropPlan } from './sidebarDrop';
import { uiStore } from './uiStore';
import { TODAY_VIEW, type View } from './views';

/** Leaves a view that is going away for a safe one. */
function leaveIfShowing(gone: (view: View) => boolean, to: View = TODAY_VIEW): void {
  const ui = uiStore.getState();
  if (ui.page === 'list' && gone(ui.view)) ui.setView(to);
}

function openTasksIn(listId: string): number {
  let count = 0;
  for (const task of store.getState().tasks.values()) if (!task.deleted && task.status === 'open' && task.listId === listId) count += 1;
  return count;
}

/**
 * Asks before a list goes, offering to keep its open tasks in the Inbox; answers whether it went.
 * A page showing the list moves to Today.
 */
export async function deleteListAsking(list: List): Promise<boolean> {
  const openTasks = openTasksIn(list.id);
  const answer = await ask({
    title: t('sections.deleteTitle', { name: list.name }),
    message: openTasks > 0 ? t('common.listHasOpenTasks', { count: openTasks }) : t('sidebar.listIsEmpty'),
    confirmLabel: openTasks > 0 ? t('sidebar.deleteListAndTasks') : t('common.delete'),
    danger: true,
    ...(openTasks > 0 ? { alternative: { label: t('sidebar.moveTasksToInbox'), value: 'move' } } : {}),
  });
  if (answer === false) return false;
  store.getState().deleteList(list.id, { moveTasksToInbox: answer === 'move' });
  leaveIfShowing((v) => v.kind === 'list' && v.id === list.id);
  return true;
}

export async function newFolderAsking(): Promise<ListFolder | null> {
  const name = await askText(t('sidebar.folderName'));
  return name ? store.getState().addListFolder(name) : null;
}

export async function renameFolderAsking(folder: ListFolder): Promise<void> {
  const name = await askText(t('sidebar.renameFolder'), folder.name);
  if (name) store.getState().updateListFolder(folder.id, { name });
}

export async function deleteFolderAsking(folder: ListFolder, listCount: number): Promise<void> {
  const answer = await ask({
    title: t('sidebar.deleteFolderTitle', { name: folder.name }),
    message: listCount > 0 ? t('sidebar.folderListsStay') : t('sidebar.folderEmpty'),
    confirmLabel: t('common.delete'),
    danger: true,
  });
  if (answer !== false) store.getState().deleteListFolder(folder.id);
}

/** Swaps a folder with its neighbour; nothing at either end. */
export function moveFolder(order: readonly ListFolder[], id: string, by: -1 | 1): void {
  const at = order.findIndex((f) => f.id === id);
  const other = at + by;
  if (at < 0 || other < 0 || other >= order.length) return;
  const ids = order.map((f) => f.id);
  [ids[at], ids[other]] = [ids[other]!, ids[at]!];
  store.getState().arrangeFolders(ids);
}

export async function deleteFilterAsking(filter: SavedFilter): Promise<boolean> {
  const answer = await ask({
    title: t('sidebar.deleteFilterTitle', { name: filter.name }),
    message: t('sidebar.filterTasksUntouched'),
    confirmLabel: t('common.delete'),
    danger: true,
  });
  if (answer === false) return false;
  store.getState().deleteSavedFilter(filter.id);
  leaveIfShowing((v) => v.kind === 'filter' && v.id === filter.id);
  return true;
}

export async function renameTagAsking(tag: Tag): Promise<void> {
  const name = await askText(t('sidebar.renameTag'), tag.name);
  if (!name) return;
  store.getState().renameTag(tag.id, name);
  const clean = normalizeTagName(name);
  const ui = uiStore.getState();
  if (ui.page === 'list' && ui.view.kind === 'tag' && ui.view.name === tag.name && clean) ui.setView({ kind: 'tag', name: clean });
}

export async function deleteTagAsking(tag: Tag): Promise<void> {
  const answer = await ask({
    title: t('sidebar.deleteTagTitle', { name: tag.name }),
    message: t('sidebar.deleteTagGoesEverywhere'),
    confirmLabel: t('common.delete'),
    danger: true,
  });
  if (answer === false) return;
  store.getState().deleteTag(tag.id);
  leaveIfShowing((v) => v.kind === 'tag' && v.name === tag.name, { kind: 'smart', id: 'inbox' });
}

/** Carries out a list drop: the folder change and the new order, with a toast whose Undo puts both back. */
export function applyListDrop(list: List, plan: ListDropPlan, folderName: (id: string) => string): void {
  const { written } = store.getState().recordWrites(() => {
    const s = store.getState();
    if (plan.move) s.moveListToFolder(list.id, plan.move.to);
    if (plan.arrange) s.arrangeLists(plan.arrange.folderId, plan.arrange.ids);
  });
  if (!plan.move || written.length === 0) return;
  const { from, to } = plan.move;
  const text = to !== null ? t('sidebar.movedTo', { name: list.name, folder: folderName(to) }) : t('sidebar.movedOutOf', { name: list.name, folder: folderName(from!) });
  uiStore.getState().showToast(text, { label: t('common.undo'), run: () => void store.getState().revertWrites(written) });
}
