// When the year in review is offered: around the turn of the year only.
import { todayStr, yearOf } from './days';

/** The year offered: this year in December, last year in January, otherwise none. */
export function yearReviewYear(now: number): number | null {
  const month = new Date(now).getMonth();
  const year = yearOf(todayStr(now));
  if (month === 11) return year;
  if (month === 0) return year - 1;
  return null;
}

/** The app rail shows the year page while this holds. */
export function yearReviewAvailable(now: number): boolean {
  return yearReviewYear(now) !== null;
}
