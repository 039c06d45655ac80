import { Plug } from 'lucide-react';
import { inDesktopShell } from '../desktop';
import { t } from '../i18n';
import { pageLinks } from '../shell';
import { InboxCard } from './InboxCard';

/** The card that tells of the extensions still to come. */
function ExtensionsCard() {
  return (
    <section className="setting-group" aria-labelledby="extensions-card-title">
      <div className="setting-group__card">
        <div className="setting-row extensions-card">
          <Plug className="extensions-card__icon" size={18} aria-hidden="true" />
          <span className="setting-row__text">
            <span id="extensions-card-title" className="setting-row__label">
              {t('settings.extensions')}
            </span>
            <span className="setting-row__hint">{t('settings.shortcutsWidgetsEmailToTaskAnd')}</span>
          </span>
          <span className="extensions-card__chip">{t('settings.planned')}</span>
        </div>
      </div>
    </section>
  );
}

/** The cards that connect Quorvane with other programs; the AI agents card only inside the desktop shell. */
export function IntegrationsPage() {
  const { AgentsSettings } = pageLinks();
  return (
    <>
      <InboxCard />
      {inDesktopShell() && <AgentsSettings />}
      <ExtensionsCard />
    </>
  );
}
