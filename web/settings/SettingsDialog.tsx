import { CalendarDays, KeyRound, UserRound, X, type LucideIcon } from 'lucide-react';
import type { ComponentType } from 'react';
import { t } from '../i18n';
import { ModalDialog, uiStore, useUi } from '../shell';
import { AccountPage } from './AccountPage';
import { CalendarPage } from './CalendarPage';
import { EncryptionPage } from './EncryptionPage';
import './settings.css';
import { IconButton } from '../ui';

interface SettingsPageEntry {
  readonly id: string;
  readonly label: string;
  readonly icon: LucideIcon;
  readonly page: ComponentType;
}

/** The pages that exist so far, in the order the navigation shows them. */
const SETTINGS_PAGES: readonly SettingsPageEntry[] = [
  { id: 'account', label: 'common.account', icon: UserRound, page: AccountPage },
  { id: 'encryption', label: 'encryption.encryption', icon: KeyRound, page: EncryptionPage },
  { id: 'calendar', label: 'common.calendar', icon: CalendarDays, page: CalendarPage },
];

const close = () => uiStore.getState().setSettingsOpen(false);

/** The settings dialog: a navigation column and the chosen page. */
export function SettingsDialog() {
  const open = useUi((s) => s.settingsOpen);
  const tab = useUi((s) => s.settingsTab);
  const entry = SETTINGS_PAGES.find((p) => p.id === tab);
  const Page = entry?.page;

  return (
    <ModalDialog open={open} width={760} className="dialog--settings" onClose={close}>
      <div className="settings">
        <nav className="settings__nav" aria-label={t('settings.settingsSections')}>
          <h2 className="settings__heading">{t('common.settings')}</h2>
          {SETTINGS_PAGES.map(({ id, label, icon: Icon }) => (
            <button
              key={id}
              type="button"
              className={id === tab ? 'settings__entry settings__entry--current' : 'settings__entry'}
              aria-current={id === tab ? 'page' : undefined}
              onClick={() => uiStore.getState().setSettingsOpen(true, id)}
            >
              <Icon size={16} aria-hidden />
              {t(label)}
            </button>
          ))}
        </nav>
        <section className="settings__panel">
          <header className="settings__panel-header">
            <h2 className="settings__title">{entry ? t(entry.label) : t('common.settings')}</h2>
            <IconButton label={t('settings.closeSettings')} icon={X} iconSize={18} onClick={close} />
          </header>
          <div className="settings__content">{Page && <Page key={tab} />}</div>
        </section>
      </div>
    </ModalDialog>
  );
}
