import { isoWeekKey, weekNumberOn, weekdayOf, type Settings } from '../model';

/** The week number shows on the first day of the week until dismissed for that week. */
export function weekNoteWeek(settings: Pick<Settings, 'showWeekNumbers' | 'weekStartsOn' | 'weekNoteDismissedTo'>, today: string): number | null {
  if (!settings.showWeekNumbers || weekdayOf(today) !== settings.weekStartsOn) return null;
  const dismissed = settings.weekNoteDismissedTo;
  if (dismissed && dismissed >= isoWeekKey(today)) return null;
  return weekNumberOn(today, settings.weekStartsOn);
}
