import { useMemo, type CSSProperties } from 'react';
import { t } from '../i18n';
import { SETTINGS_ID, mergeSettings } from '../model';
import { uiStore, useNow } from '../shell';
import { useVesk } from '../store';
import { resolutionCards } from './readers';
import './resolutionCards.css';

/** The Today page's resolution cards; each opens the resolutions page. */
export function ResolutionCards() {
  const now = useNow();
  const goals = useVesk((s) => s.goals);
  const tasks = useVesk((s) => s.tasks);
  const on = useVesk((s) => mergeSettings(s.settings.get(SETTINGS_ID)).resolutionsInToday);
  const cards = useMemo(() => (on ? resolutionCards(goals, tasks, now) : []), [on, goals, tasks, now]);
  if (cards.length === 0) return null;
  return (
    <ul className="resolution-cards" aria-label={t('goals.cardsLabel')}>
      {cards.map(({ goal, percent, period, pace }) => (
        <li key={goal.id}>
          <button type="button" className="resolution-card" style={{ '--res': goal.color, '--pct': percent } as CSSProperties} onClick={() => uiStore.getState().setPage('goals')}>
            <span className="resolution-card__ring" role="img" aria-label={t('goals.cardPercent', { percent })}>
              <span aria-hidden>{goal.icon}</span>
            </span>
            <span className="resolution-card__text">
              <span className="resolution-card__title">{goal.title}</span>
              {period && <span className="resolution-card__line">{period}</span>}
              {pace && <span className="resolution-card__line hint">{pace}</span>}
            </span>
          </button>
        </li>
      ))}
    </ul>
  );
}
