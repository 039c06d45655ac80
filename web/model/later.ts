import { t } from '../i18n';
import { addDays, addMonths, isValidDateStr, weekdayOf } from './days';
import { formatDateShort } from './format';
import type { Task } from './records';

export const LATER_CHOICES = ['tomorrow', 'nextWeek', 'threeWeeks', 'nextMonth', 'someday'] as const;
export type LaterChoice = (typeof LATER_CHOICES)[number];

export type Deferral = { kind: 'someday' } | { kind: 'start'; date: string };

function isChoice(value: unknown): value is LaterChoice {
  return (LATER_CHOICES as readonly unknown[]).includes(value);
}

/** The day a choice puts a task back on its list; null for someday. */
export function laterDate(choice: LaterChoice, today: string): string | null {
  switch (choice) {
    case 'tomorrow':
      return addDays(today, 1);
    case 'nextWeek':
      return addDays(today, (1 - weekdayOf(today) + 7) % 7 || 7);
    case 'threeWeeks':
      return addDays(today, 21);
    case 'nextMonth':
      return addMonths(today, 1);
    default:
      return null;
  }
}

/** The shelf fields to write for a choice, an explicit day, or null to clear. */
export function laterPatch(choice: LaterChoice | string | null, today: string): { startDate: string | null; someday: boolean } {
  if (choice === null) return { startDate: null, someday: false };
  if (choice === 'someday') return { startDate: null, someday: true };
  const day = isChoice(choice) ? laterDate(choice, today) : isValidDateStr(choice) ? choice : null;
  return { startDate: day !== null && day > today ? day : null, someday: false };
}

export function deferralOf(task: Pick<Task, 'status' | 'someday' | 'startDate'>, today: string): Deferral | null {
  if (task.status !== 'open') return null;
  if (task.someday) return { kind: 'someday' };
  if (typeof task.startDate === 'string' && task.startDate > today) return { kind: 'start', date: task.startDate };
  return null;
}

export function isDeferred(task: Pick<Task, 'status' | 'someday' | 'startDate'>, today: string): boolean {
  return deferralOf(task, today) !== null;
}

/** The menu label of a choice, with its day for the dated ones but tomorrow. */
export function laterLabel(choice: LaterChoice, today: string, now?: number): string {
  const label = t(`later.choice.${choice}`);
  const day = choice === 'tomorrow' ? null : laterDate(choice, today);
  return day ? `${label} · ${formatDateShort(day, now)}` : label;
}

/** "Someday" or "From {date}" for a deferred task; the empty text otherwise. */
export function describeLater(task: Pick<Task, 'status' | 'someday' | 'startDate'>, today: string, now?: number): string {
  const d = deferralOf(task, today);
  if (!d) return '';
  return d.kind === 'someday' ? t('later.someday') : t('later.from', { date: formatDateShort(d.date, now) });
}

/** The toast after moving a task to or off the shelf. */
export function laterToast(choice: LaterChoice | string | null, today: string, now?: number): string {
  const patch = laterPatch(choice, today);
  if (patch.someday) return t('later.toastSomeday');
  if (patch.startDate) return t('later.toastBackOn', { date: formatDateShort(patch.startDate, now) });
  return t('later.toastBackOnList');
}
