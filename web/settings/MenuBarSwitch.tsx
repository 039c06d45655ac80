import { inDesktopShell } from '../desktop';
import { setMenuBarOn, useMenuBarOn } from '../tray';
import { t } from '../i18n';
import { SettingRow, Switch } from './rows';

/** The general page's tray switch: the tray icon, its menu and the day panel. */
export function MenuBarSwitch() {
  const on = useMenuBarOn();
  if (!inDesktopShell()) return null;
  return (
    <SettingRow label={t('menuBar.settingTray')} hint={t('menuBar.hintLinux')} toggle>
      <Switch checked={on} onChange={setMenuBarOn} />
    </SettingRow>
  );
}
