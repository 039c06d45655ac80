import { Menu as MenuIcon } from 'lucide-react';
import { t } from '../i18n';
import { uiStore } from '../shell';
import { IconButton } from '../ui';

/** The header button that opens the sidebar as a drawer on narrow windows. */
export function DrawerButton() {
  return <IconButton label={t('taskList.openMenu')} icon={MenuIcon} iconSize={18} className="task-list__drawer" onClick={() => uiStore.getState().setSidebarOpen(true)} />;
}
