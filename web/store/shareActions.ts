import type { List, Task } from '../model';
import { isDeviceOnlyList, newId, normalizeFilterRules } from '../model';
import { enqueueFileOpsTx, photoFileId } from './binActions';
import { run, type Ctx } from './context';
import { settingsOf, updateSettingsTx } from './settingsActions';
import { byOrder, moveTaskToListTx } from './taskActions';
import type { Tx } from './tx';

/**
 * Re-creates a list under a new id in another scope: the old record becomes a
 * tombstone, every live task is re-created in the new scope (quietly: this is no
 * member's edit), and everything that named the old id names the new one.
 */
function recreateListTx(tx: Tx, list: List, newListId: string, shareId: string | null): string {
  const copy: List = { ...list, id: newListId, updatedAt: tx.stamp };
  if (shareId) copy.shareId = shareId;
  else delete copy.shareId;
  tx.write('lists', copy);
  tx.write('lists', tx.touch(list, { deleted: true }));

  const tasks: Task[] = [];
  for (const t of tx.map('tasks').values()) if (!t.deleted && t.listId === list.id) tasks.push(t);
  tasks.sort(byOrder);
  for (const t of tasks) moveTaskToListTx(tx, t.id, newListId, { log: false, keepSection: true });

  for (const goal of [...tx.map('goals').values()]) {
    if (!goal.deleted && goal.bucketId === list.id) tx.write('goals', tx.touch(goal, { bucketId: newListId }));
  }
  const photo = photoFileId(list.bucketPhoto);
  if (photo) enqueueFileOpsTx(tx, [photo], 'scope', tx.stamp, shareId);

  const settings = settingsOf(tx);
  const swap = (id: string) => (id === list.id ? newListId : id);
  const folders = settings.listFolders;
  const filters = settings.savedFilters;
  const patch: Parameters<typeof updateSettingsTx>[1] = {};
  if (folders.some((f) => f.listIds.includes(list.id))) patch.listFolders = folders.map((f) => ({ ...f, listIds: f.listIds.map(swap) }));
  if (filters.some((f) => f.rules.lists.includes(list.id))) {
    patch.savedFilters = filters.map((f) => ({ ...f, rules: normalizeFilterRules({ ...f.rules, lists: f.rules.lists.map(swap) }) }));
  }
  if (settings.inboxListId === list.id) patch.inboxListId = newListId;
  if (settings.shareListId === list.id) patch.shareListId = newListId;
  if (Object.keys(patch).length > 0) updateSettingsTx(tx, patch);
  return newListId;
}

export function shareActions(ctx: Ctx) {
  return {
    /** Moves a private list into a new share under the share's id; null when refused. */
    shareList(listId: string, shareId: string): string | null {
      return run(ctx, (tx) => {
        const list = tx.live('lists', listId);
        if (!list || list.shareId || list.lock || isDeviceOnlyList(list) || !shareId || tx.get('lists', shareId)) return null;
        return recreateListTx(tx, list, shareId, shareId);
      });
    },
    /** Makes a shared list private again under a new id; null when it was not shared. */
    unshareList(listId: string): string | null {
      return run(ctx, (tx) => {
        const list = tx.live('lists', listId);
        if (!list || !list.shareId || tx.isViewer(list.shareId)) return null;
        return recreateListTx(tx, list, newId(), null);
      });
    },
  };
}
