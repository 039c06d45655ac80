import { X } from 'lucide-react';
import { useMemo } from 'react';
import { t } from '../i18n';
import { SETTINGS_ID, sampleTitles } from '../model';
import { uiStore, useNow } from '../shell';
import { store, useVesk } from '../store';
import { IconButton } from '../ui';
import { firstUseOf, hasOwnTasks, showImportCard } from './card';
import { IMPORT_CARD_TASKS } from './constants';
import './import.css';

/** "Coming from another app?" on the Today list of someone new, until they import or dismiss it. */
export function ImportCard() {
  const now = useNow();
  const tasks = useVesk((s) => s.tasks);
  const lists = useVesk((s) => s.lists);
  const habits = useVesk((s) => s.habits);
  const goals = useVesk((s) => s.goals);
  const settings = useVesk((s) => s.settings);
  const dismissed = settings.get(SETTINGS_ID)?.importCardDismissed === true;
  const shown = useMemo(() => {
    if (dismissed) return false;
    const samples = sampleTitles();
    // Asked after every change of the tasks: once ten own tasks exist the card is out of play,
    // told without going through every task.
    if (hasOwnTasks(tasks, samples, IMPORT_CARD_TASKS)) return false;
    return showImportCard(tasks.values(), () => firstUseOf(tasks.values(), lists.values(), habits.values(), goals.values(), settings.values()), dismissed, now, samples);
  }, [dismissed, tasks, lists, habits, goals, settings, now]);
  if (!shown) return null;
  return (
    <section className="import-card" aria-label={t('importCard.title')}>
      <h2>{t('importCard.title')}</h2>
      <p>{t('importCard.body')}</p>
      <button type="button" className="btn btn--primary" onClick={() => uiStore.getState().setSettingsOpen(true, 'data')}>
        {t('importCard.import')}
      </button>
      <IconButton label={t('importCard.dismiss')} icon={X} iconSize={14} className="import-card__close" onClick={() => store.getState().updateSettings({ importCardDismissed: true })} />
    </section>
  );
}
