import { getLocale, t } from '../i18n';
import { WEEKDAY_LONG, formatTime, type MonthlyReview, type WeeklyReview } from '../model';
import { monthReviewDay } from './schedule';

const pad = (n: number) => String(n).padStart(2, '0');

/** The long name of a weekday, 0 being Sunday. */
export function weekdayName(weekday: number): string {
  return WEEKDAY_LONG[((weekday % 7) + 7) % 7]!;
}

/** 1st, 2nd, 3rd, 4th … 11th to 13th in English; the plain number in other languages. */
export function ordinal(n: number): string {
  if (!getLocale().startsWith('en')) return String(n);
  const tens = n % 100;
  if (tens >= 11 && tens <= 13) return `${n}th`;
  return `${n}${['th', 'st', 'nd', 'rd'][n % 10] ?? 'th'}`;
}

export function describeReviewSchedule(weekly: WeeklyReview): string {
  return t('review.scheduleWeekly', { weekday: weekdayName(weekly.weekday), time: formatTime(`${pad(weekly.hour)}:${pad(weekly.minute)}`) });
}

export function describeMonthReviewSchedule(monthly: MonthlyReview): string {
  return t('review.scheduleMonthly', { day: ordinal(monthReviewDay(monthly)), time: formatTime(`${pad(monthly.hour)}:${pad(monthly.minute)}`) });
}
