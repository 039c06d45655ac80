import type { CSSProperties } from 'react';
import { t } from '../i18n';
import { countdownStrip, countdownTargetDate, formatDateLong, type CountdownStrip } from '../model';
import { uiStore, useNow } from '../shell';
import { useVesk } from '../store';
import './goals.css';

export type TodayCountdownsProps = CountdownStrip;

/** The countdowns coming up, as pills above a day view's tasks; each opens the countdown page. */
export function TodayCountdowns(strip: TodayCountdownsProps) {
  const countdowns = useVesk((s) => s.countdowns);
  const now = useNow();
  const shown = countdownStrip(countdowns.values(), strip, now);
  if (shown.length === 0) return null;
  return (
    <ul className="cd-pills" aria-label={t('todayExtras.countdowns')}>
      {shown.map(({ countdown, days }) => (
        <li key={countdown.id}>
          <button
            type="button"
            className={days === 0 ? 'cd-pill cd-pill--today' : 'cd-pill'}
            style={{ '--cd': countdown.color } as CSSProperties}
            title={formatDateLong(countdownTargetDate(countdown, now), now)}
            onClick={() => uiStore.getState().setPage('countdown')}
          >
            <span aria-hidden>{countdown.icon}</span> {countdown.title} <span className="cd-pill__when">{days === 0 ? t('todayExtras.today') : t('todayExtras.inDays', { count: days })}</span>
          </button>
        </li>
      ))}
    </ul>
  );
}
