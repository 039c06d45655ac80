// What a countdown card says, worked out apart from the page so that it can be read in a table.
import { t } from '../i18n';
import { countdownTargetDate, countdownYears, daysUntilCountdown, formatDateLong, type Countdown } from '../model';

export interface CountdownCard {
  readonly days: number;
  /** "Today", "Tomorrow" or the number of days. */
  readonly figure: string;
  /** The unit after the number; empty for today and tomorrow. */
  readonly unit: string;
  /** The target day in long form, with the years a yearly one marks. */
  readonly dateLine: string;
}

export function countdownCard(c: Countdown, now: number): CountdownCard {
  const days = daysUntilCountdown(c, now);
  const target = countdownTargetDate(c, now);
  const years = countdownYears(c, now);
  const near = days === 0 || days === 1;
  const figure = days === 0 ? t('common.today') : days === 1 ? t('common.tomorrow') : String(Math.abs(days));
  const unit = near ? '' : t(days < 0 ? 'countdown.unitAgo' : 'countdown.unit', { count: Math.abs(days) });
  const suffix = c.yearly ? (years > 0 ? ` · ${t('countdown.years', { count: years })}` : ` · ${t('countdown.yearlyTag')}`) : '';
  return { days, figure, unit, dateLine: `${formatDateLong(target, now)}${suffix}` };
}
