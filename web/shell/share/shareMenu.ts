// The share entries of a list's menus, the same in the sidebar and on the list page.
import { History, LogOut, Share2 } from 'lucide-react';
import { t } from '../../i18n';
import type { List } from '../../model';
import type { MenuItem } from '../../ui';
import { uiStore } from '../uiStore';

/** "Share…" for a private list, else "Sharing settings…" and "Activity…". */
export function shareMenuItems(list: List): MenuItem[] {
  const ui = uiStore.getState();
  if (!list.shareId) return [{ kind: 'action', label: t('sidebar.share'), icon: Share2, run: () => ui.openShare(list.id) }];
  return [
    { kind: 'action', label: t('sidebar.sharingSettings'), icon: Share2, run: () => ui.openShare(list.id) },
    { kind: 'action', label: t('sidebar.activity'), icon: History, run: () => ui.openActivity(list.id) },
  ];
}

/** A member's way out of a shared list: the share dialog, where leaving is confirmed. */
export function leaveMenuItem(list: List): MenuItem {
  return { kind: 'action', label: t('sidebar.leaveList'), icon: LogOut, danger: true, run: () => uiStore.getState().openShare(list.id) };
}
