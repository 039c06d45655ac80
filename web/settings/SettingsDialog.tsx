import { CalendarDays, ClipboardCheck, Database, ExternalLink, HardDrive, KeyRound, LockKeyhole, RefreshCw, UserRound, X, type LucideIcon } from 'lucide-react';
import { Suspense, useEffect, useState, type ComponentType } from 'react';
import { inDesktopShell, openLink } from '../desktop';
import { appVersion } from '../framework';
import { t } from '../i18n';
import { ModalDialog, pageLinks, uiStore, useUi } from '../shell';
import { AccountPage } from './AccountPage';
import { CalendarPage } from './CalendarPage';
import { EncryptionPage } from './EncryptionPage';
import { DataPage } from './DataPage';
import { LockPage } from './LockPage';
import { StoragePage } from './StoragePage';
import { UpdateDot, UpdatesSettings } from './UpdatesSettings';
import './settings.css';
import { IconButton } from '../ui';

/** The review settings, drawn by the review pages, which load with them. */
function ReviewSettings() {
  const { ReviewSettings: Page } = pageLinks();
  return (
    <Suspense fallback={null}>
      <Page />
    </Suspense>
  );
}

/** The blocks of the navigation column, in the order they are drawn. */
export const SETTINGS_GROUPS = ['account', 'preferences', 'integrations', 'achievements', 'about', 'desktop'] as const;
export type SettingsGroup = (typeof SETTINGS_GROUPS)[number];

export interface SettingsPageEntry {
  readonly id: string;
  readonly group: SettingsGroup;
  readonly label: string;
  readonly icon: LucideIcon;
  readonly page: ComponentType;
}

/**
 * The pages that exist so far, in navigation order within their group. A new page is one entry
 * here; the "desktop" group shows only inside the desktop shell.
 */
export const SETTINGS_PAGES: readonly SettingsPageEntry[] = [
  { id: 'account', group: 'account', label: 'common.account', icon: UserRound, page: AccountPage },
  { id: 'calendar', group: 'preferences', label: 'common.calendar', icon: CalendarDays, page: CalendarPage },
  { id: 'encryption', group: 'preferences', label: 'encryption.encryption', icon: KeyRound, page: EncryptionPage },
  { id: 'lock', group: 'preferences', label: 'lock.sectionTitle', icon: LockKeyhole, page: LockPage },
  { id: 'data', group: 'preferences', label: 'import.dataPage', icon: Database, page: DataPage },
  { id: 'storage', group: 'preferences', label: 'storage.storage', icon: HardDrive, page: StoragePage },
  { id: 'review', group: 'preferences', label: 'appRail.review', icon: ClipboardCheck, page: ReviewSettings },
  { id: 'updates', group: 'desktop', label: 'settings.updates', icon: RefreshCw, page: UpdatesSettings },
];

/** The groups with pages, each with its pages in order. */
export function navigationGroups(pages: readonly SettingsPageEntry[], desktop: boolean): SettingsPageEntry[][] {
  return SETTINGS_GROUPS.filter((group) => group !== 'desktop' || desktop)
    .map((group) => pages.filter((page) => page.group === group))
    .filter((entries) => entries.length > 0);
}

const SITE = 'https://quorvane.app';
const FOOTER_LINKS = [
  ['common.whatsNew', '/changelog'],
  ['common.privacy', '/privacy'],
  ['common.terms', '/terms'],
] as const;
const KEY_HINTS = [
  ['N', 'settings.keyNewTask'],
  ['/', 'settings.keySearch'],
  ['Esc', 'settings.keyClose'],
  ['⌫', 'settings.keyDelete'],
] as const;

/** Opens the dialog, on the given page or the last one shown. */
export function setSettingsOpen(open: boolean, page?: string): void {
  uiStore.getState().setSettingsOpen(open, page);
}

const close = () => setSettingsOpen(false);

function useVersion(): string | null {
  const [version, setVersion] = useState<string | null>(null);
  useEffect(() => {
    if (!inDesktopShell()) return;
    let live = true;
    appVersion().then(
      (v) => live && setVersion(v),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, []);
  return version;
}

function NavFooter() {
  const version = useVersion();
  return (
    <div className="settings__foot">
      <p className="settings__keys">
        {KEY_HINTS.map(([key, label], i) => (
          <span key={key}>
            {i > 0 && ' · '}
            <kbd>{key}</kbd> {t(label)}
          </span>
        ))}
      </p>
      <p className="settings__about">
        Quorvane{version && ` ${version}`}
        {FOOTER_LINKS.map(([label, path]) => (
          <button key={path} type="button" className="link-btn settings__link" onClick={() => void openLink(SITE + path)}>
            {t(label)}
            <ExternalLink size={11} aria-hidden />
          </button>
        ))}
      </p>
    </div>
  );
}

/** The settings dialog: a navigation column and the chosen page, rebuilt whenever the page changes. */
export function SettingsDialog() {
  const open = useUi((s) => s.settingsOpen);
  const tab = useUi((s) => s.settingsTab);
  const entry = SETTINGS_PAGES.find((p) => p.id === tab);
  const Page = entry?.page;

  return (
    <ModalDialog open={open} width={920} className="dialog--settings" onClose={close}>
      <div className="settings">
        <nav className="settings__nav" aria-label={t('settings.settingsSections')}>
          <h2 className="settings__heading">{t('common.settings')}</h2>
          {navigationGroups(SETTINGS_PAGES, inDesktopShell()).map((entries) => (
            <div key={entries[0]!.group} className="settings__group">
              {entries.map(({ id, label, icon: Icon }) => (
                <button
                  key={id}
                  type="button"
                  className={id === tab ? 'settings__entry settings__entry--current' : 'settings__entry'}
                  aria-current={id === tab ? 'page' : undefined}
                  onClick={() => setSettingsOpen(true, id)}
                >
                  <Icon size={16} aria-hidden />
                  {t(label)}
                  {id === 'updates' && <UpdateDot />}
                </button>
              ))}
            </div>
          ))}
          <NavFooter />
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
