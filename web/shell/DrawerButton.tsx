import { Menu as MenuIcon } from 'lucide-react';
import { t } from '../i18n';
import { IconButton } from '../ui';
import { uiStore } from './uiStore';
import './sidebar.css';

/** The header button that opens the sidebar as a drawer on narrow windows, on every page. */
export function DrawerButton() {
  return <IconButton label={t('taskList.openMenu')} icon={MenuIcon} iconSize={18} className="drawer-button" onClick={() => uiStore.getState().setSidebarOpen(true)} />;
}
