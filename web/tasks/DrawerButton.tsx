import { Menu as MenuIcon } from 'lucide-react';
import { t } from '../i18n';
import { uiStore } from '../shell';

/** The header button that opens the sidebar as a drawer on narrow windows. */
export function DrawerButton() {
  return (
    <button type="button" className="icon-btn task-list__drawer" aria-label={t('taskList.openMenu')} title={t('taskList.openMenu')} onClick={() => uiStore.getState().setSidebarOpen(true)}>
      <MenuIcon size={18} aria-hidden />
    </button>
  );
}
