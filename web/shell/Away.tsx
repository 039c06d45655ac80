import { Moon } from 'lucide-react';
import { useState } from 'react';
import { t } from '../i18n';
import { addDays, currentAway, describeAway, formatDayMonth, SETTINGS_ID, todayStr } from '../model';
import { store, useVesk } from '../store';
import { DateField } from '../ui';
import { useNow } from './useNow';

function useAwayNow() {
  const today = todayStr(useNow());
  const period = useVesk((s) => currentAway(s.settings.get(SETTINGS_ID)?.awayPeriods, today));
  return { today, period };
}

/** A running or booked away period with the button that ends it, else the form that starts one. */
export function AwayEditor() {
  const { today, period } = useAwayNow();
  const [from, setFrom] = useState(today);
  const [until, setUntil] = useState(() => addDays(today, 6));
  const [move, setMove] = useState(true);
  const [note, setNote] = useState<string | null>(null);

  if (period) {
    const running = period.from <= today;
    return (
      <div className="away">
        <p className="away__state">{describeAway(period, today)}</p>
        <button
          type="button"
          className="btn"
          onClick={() => {
            store.getState().endAway(period.id);
            setNote(running ? t('away.welcomeBack') : null);
          }}
        >
          {running ? t('away.imBack') : t('away.cancelIt')}
        </button>
        {note && <p role="status">{note}</p>}
      </div>
    );
  }

  const goQuiet = () => {
    const start = from < today ? today : from;
    const end = until < start ? start : until;
    const result = store.getState().startAway(start, end, move);
    if (!result) return;
    const date = formatDayMonth(result.period.to);
    setNote(move ? t('away.started', { date, count: result.moved }) : t('away.startedNoMove', { date }));
  };
  return (
    <div className="away">
      <div className="away__dates">
        <label className="away__field">
          <span>{t('away.from')}</span>
          <DateField aria-label={t('away.from')} value={from} min={today} onChange={(v) => v && setFrom(v)} />
        </label>
        <label className="away__field">
          <span>{t('away.untilLabel')}</span>
          <DateField aria-label={t('away.untilLabel')} value={until} min={from} onChange={(v) => v && setUntil(v)} />
        </label>
      </div>
      <label className="settings__check">
        <input type="checkbox" checked={move} onChange={(e) => setMove(e.target.checked)} />
        <span className="away__move">
          {t('away.moveDates')}
          <span className="setting-row__hint">{t('away.moveDatesHint')}</span>
        </span>
      </label>
      <button type="button" className="btn btn--primary" onClick={goQuiet}>
        {t('away.goQuiet')}
      </button>
      {note && <p role="status">{note}</p>}
    </div>
  );
}

/** On the task list: a running away period, with the button that ends it. */
export function AwayBanner() {
  const { today, period } = useAwayNow();
  if (!period || period.from > today) return null;
  return (
    <div className="notice-banner" role="status">
      <Moon size={16} aria-hidden="true" className="notice-banner__icon" />
      <span className="notice-banner__text">
        {t('away.until', { date: formatDayMonth(period.to) })} · {t('away.paused')}
      </span>
      <button type="button" className="btn" onClick={() => store.getState().endAway(period.id)}>
        {t('away.imBack')}
      </button>
    </div>
  );
}
