// How a shared list's activity is shown: whose entry it is, which entries are new to the reader,
// and the day headings the dialog groups them under.
import { t } from '../../i18n';
import { addDays, formatWeekdayDateLong, toDateStr, todayStr, type Activity } from '../../model';

/** Above this the activity button's count reads "99+". */
export const FRESH_SHOWN_MAX = 99;

/** Whom an entry is about: the member who joined, else whoever did it. */
export function activitySubject(entry: Activity): string | null {
  return (entry.kind === 'member.joined' ? entry.detail : entry.actorId) || null;
}

/** Newer than the reader's last look at the list, and not about something the reader did. */
export function isFreshActivity(entry: Activity, seenAt: number, me: string | null): boolean {
  return entry.createdAt > seenAt && activitySubject(entry) !== me;
}

export function freshActivityCount(entries: readonly Activity[], seenAt: number, me: string | null): number {
  let count = 0;
  for (const entry of entries) if (isFreshActivity(entry, seenAt, me)) count++;
  return count;
}

export function freshCountLabel(count: number): string {
  return count > FRESH_SHOWN_MAX ? `${FRESH_SHOWN_MAX}+` : String(count);
}

export interface ActivityDay {
  readonly day: string;
  readonly heading: string;
  readonly entries: readonly Activity[];
}

function dayHeading(day: string, today: string): string {
  if (day === today) return t('common.today');
  if (day === addDays(today, -1)) return t('dates.yesterday');
  return formatWeekdayDateLong(day);
}

/** Entries (newest first) under the local day they happened on, in the same order. */
export function activityByDay(entries: readonly Activity[], now: number): ActivityDay[] {
  const today = todayStr(now);
  const days: { day: string; heading: string; entries: Activity[] }[] = [];
  for (const entry of entries) {
    const day = toDateStr(entry.createdAt);
    const last = days[days.length - 1];
    if (last && last.day === day) last.entries.push(entry);
    else days.push({ day, heading: dayHeading(day, today), entries: [entry] });
  }
  return days;
}
