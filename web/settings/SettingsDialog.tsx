import {
  Award,
  Bell,
  CalendarDays,
  CircleArrowUp,
  CircleHelp,
  ClipboardCheck,
  Download,
  ExternalLink,
  HardDrive,
  Lock,
  LockKeyhole,
  Palette,
  Plug,
  SlidersHorizontal,
  Sparkles,
  UserRound,
  X,
  type LucideIcon,
} from 'lucide-react';
import { Suspense, useEffect, useState, type ComponentType } from 'react';
import { inDesktopShell, openLink } from '../desktop';
import { appVersion } from '../framework';
import { lazily, t } from '../i18n';
import { ModalDialog, pageLinks, uiStore, useUi } from '../shell';
import { AccountPage } from './AccountPage';
import { AppearancePage } from './AppearancePage';
import { CalendarSettings } from './CalendarPage';
import { EncryptionPage } from './EncryptionPage';
import { GeneralPage } from './GeneralPage';
import { HelpPage } from './HelpPage';
import { IntegrationsPage } from './IntegrationsPage';
import { DataPage } from './DataPage';
import { LockPage } from './LockPage';
import { NewsDot, NewsPage } from './NewsPage';
import { NotificationsSettings } from './NotificationsSettings';
import { StoragePage } from './StoragePage';
import { UpdateDot, UpdatesSettings } from './UpdatesSettings';
import { SITE } from './site';
import './settings.css';
import { IconButton } from '../ui';

/** The review settings, drawn by the review pages, which load with them. */
function ReviewSettings() {
  const { ReviewSettings: Page } = pageLinks();
  return <Page />;
}

/** The level and achievements, drawn by the celebrations, which load with them. */
function AchievementsSettings() {
  const { AchievementsPage: Page } = pageLinks();
  return <Page />;
}

export interface SettingsPageEntry {
  readonly id: string;
  /** The page's name, in the current language. */
  readonly label: string;
  readonly icon: LucideIcon;
  /** The page's content; null while its feature is not in this build (the entry is then not shown). */
  readonly page: ComponentType | null;
}

/** Every page, in the order of the lookup table; the navigation order is `NAVIGATION_GROUPS`'. */
export const SETTINGS_PAGES: readonly SettingsPageEntry[] = lazily(() => [
  { id: 'account', label: t('common.account'), icon: UserRound, page: AccountPage },
  { id: 'general', label: t('common.general'), icon: SlidersHorizontal, page: GeneralPage },
  { id: 'notifications', label: t('common.notifications'), icon: Bell, page: NotificationsSettings },
  { id: 'calendar', label: t('common.calendar'), icon: CalendarDays, page: CalendarSettings },
  { id: 'theme', label: t('common.appearance'), icon: Palette, page: AppearancePage },
  { id: 'encryption', label: t('common.encryption'), icon: Lock, page: EncryptionPage },
  { id: 'lock', label: t('lock.sectionTitle'), icon: LockKeyhole, page: LockPage },
  { id: 'data', label: t('settings.data'), icon: Download, page: DataPage },
  { id: 'storage', label: t('settings.storage'), icon: HardDrive, page: StoragePage },
  { id: 'integrations', label: t('settings.integrations'), icon: Plug, page: IntegrationsPage },
  { id: 'review', label: t('common.review'), icon: ClipboardCheck, page: ReviewSettings },
  { id: 'achievements', label: t('common.achievements'), icon: Award, page: AchievementsSettings },
  { id: 'news', label: t('common.whatsNew'), icon: Sparkles, page: NewsPage },
  { id: 'help', label: t('common.helpFeedback'), icon: CircleHelp, page: HelpPage },
  { id: 'updates', label: t('settings.updates'), icon: CircleArrowUp, page: UpdatesSettings },
]);

/** The blocks of the navigation column, in the order they are drawn; the last only inside the desktop shell. */
export const NAVIGATION_GROUPS: readonly (readonly string[])[] = [
  ['account'],
  ['general', 'notifications', 'calendar', 'theme', 'review', 'encryption', 'lock', 'data', 'storage'],
  ['integrations'],
  ['achievements'],
  ['news', 'help'],
  ['updates'],
];

/** The blocks with pages to show, each with its pages in order. */
export function navigationGroups(pages: readonly SettingsPageEntry[], desktop: boolean): SettingsPageEntry[][] {
  const shown = NAVIGATION_GROUPS.filter((_, i) => desktop || i < NAVIGATION_GROUPS.length - 1);
  return shown.map((ids) => ids.flatMap((id) => pages.filter((p) => p.id === id && p.page !== null))).filter((entries) => entries.length > 0);
}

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
            <div key={entries[0]!.id} className="settings__group">
              {entries.map(({ id, label, icon: Icon }) => (
                <button
                  key={id}
                  type="button"
                  className={id === tab ? 'settings__entry settings__entry--current' : 'settings__entry'}
                  aria-current={id === tab ? 'page' : undefined}
                  onClick={() => setSettingsOpen(true, id)}
                >
                  <Icon size={16} aria-hidden />
                  {label}
                  {id === 'updates' && <UpdateDot />}
                  {id === 'news' && <NewsDot />}
                </button>
              ))}
            </div>
          ))}
          <NavFooter />
        </nav>
        <section className="settings__panel">
          <header className="settings__panel-header">
            <h2 className="settings__title">{entry ? entry.label : t('common.settings')}</h2>
            <IconButton label={t('settings.closeSettings')} icon={X} iconSize={18} onClick={close} />
          </header>
          {/* One boundary for the whole page: a page whose parts load apart shows once they all
              have, so no control moves away from under the pointer as a part above it arrives. */}
          <div className="settings__content">
            {Page && (
              <Suspense key={tab} fallback={null}>
                <Page />
              </Suspense>
            )}
          </div>
        </section>
      </div>
    </ModalDialog>
  );
}
