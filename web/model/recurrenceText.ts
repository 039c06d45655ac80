import { t } from '../i18n';
import { formatDateShort, formatDayMonth, joinNames, MONTH_LONG, WEEKDAY_LONG, WEEKDAY_SHORT } from './format';
import type { NthWeek, Recurrence, Task } from './records';
import { weekdayOfMonth } from './recurrence';

const ON_NTH: Readonly<Record<string, string>> = {
  '1': 'recurrence.onNth1',
  '2': 'recurrence.onNth2',
  '3': 'recurrence.onNth3',
  '4': 'recurrence.onNth4',
  '-1': 'recurrence.onNthLast',
};
const REPEAT_ON_NTH: Readonly<Record<string, string>> = {
  '1': 'repeat.onNth1',
  '2': 'repeat.onNth2',
  '3': 'repeat.onNth3',
  '4': 'repeat.onNth4',
  '-1': 'repeat.onNthLast',
};

function intervalOf(rule: Recurrence): number {
  const n = Math.floor(Number(rule.interval));
  return Number.isFinite(n) && n > 1 ? n : 1;
}

function baseText(rule: Recurrence): string {
  const n = intervalOf(rule);
  switch (rule.freq) {
    case 'daily':
      return n === 1 ? t('recurrence.daily') : t('recurrence.everyDays', { count: n });
    case 'weekdays':
      return t('recurrence.weekdays');
    case 'weekly':
      return n === 1 ? t('recurrence.weekly') : t('recurrence.everyWeeks', { count: n });
    case 'monthly':
      if (n > 1) return t('recurrence.everyMonths', { count: n });
      return rule.byNthWeekday ? t('recurrence.everyMonth') : t('recurrence.monthly');
    case 'yearly':
      if (n > 1) return t('recurrence.everyYears', { count: n });
      return rule.byNthWeekday ? t('recurrence.everyYear') : t('recurrence.yearly');
    default:
      return '';
  }
}

/** The rule in words: "Every 2 weeks on Mon, Thu", "Monthly on the last Friday until 31 Dec"… */
export function describeRecurrence(rule: Recurrence | null | undefined, now?: number, dueDay?: string | null): string {
  if (!rule) return '';
  let text = baseText(rule);
  if (rule.freq === 'weekly' && Array.isArray(rule.byWeekday) && rule.byWeekday.length > 0) {
    const days = [...new Set(rule.byWeekday)].filter((w) => Number.isInteger(w) && w >= 0 && w <= 6).sort((a, b) => a - b);
    if (days.length > 0) text = t('recurrence.onDays', { base: text, days: joinNames(days.map((w) => WEEKDAY_SHORT[w]!)) });
  }
  const nw = rule.byNthWeekday;
  if ((rule.freq === 'monthly' || rule.freq === 'yearly') && nw && ON_NTH[String(nw.nth)]) {
    text = t(ON_NTH[String(nw.nth)]!, { base: text, weekday: WEEKDAY_LONG[nw.weekday] ?? '' });
    if (rule.freq === 'yearly' && dueDay) {
      text = t('recurrence.ofMonth', { text, month: MONTH_LONG[+dueDay.slice(5, 7) - 1] ?? '' });
    }
  }
  if (typeof rule.until === 'string' && rule.until !== '') {
    text = t('recurrence.until', { base: text, date: formatDateShort(rule.until, now) });
  }
  return text;
}

/** Where a repeat counts from, or a request for a date to count from. */
export function describeRepeatAnchor(task: Pick<Task, 'due' | 'deadline' | 'recurrence'>): string {
  if (!task.recurrence) return '';
  if (task.due) return task.deadline ? t('taskDetail.repeatsFromDateWithDeadline') : t('taskDetail.repeatsFromDate');
  if (task.deadline) return t('taskDetail.repeatsFromDeadline');
  return t('taskDetail.repeatNeedsADateToStart');
}

export interface MonthRepeatChoice {
  key: string;
  label: string;
  rule: Recurrence;
}

/** "day", or nth and weekday joined by ":". */
export function monthRepeatChoiceKey(rule: Recurrence): string {
  return rule.byNthWeekday ? `${rule.byNthWeekday.nth}:${rule.byNthWeekday.weekday}` : 'day';
}

/** The ways a monthly or yearly rule can pick its day, for a given day. */
export function monthRepeatChoices(rule: Recurrence, day: string): MonthRepeatChoice[] {
  if (rule.freq !== 'monthly' && rule.freq !== 'yearly') return [];
  const yearly = rule.freq === 'yearly';
  const plain: Recurrence = { ...rule };
  delete plain.byNthWeekday;
  delete plain.byMonthDay;
  const month = MONTH_LONG[+day.slice(5, 7) - 1] ?? '';
  const choices: MonthRepeatChoice[] = [
    {
      key: 'day',
      label: yearly ? t('repeat.onDate', { date: formatDayMonth(day) }) : t('repeat.onDay', { day: +day.slice(8, 10) }),
      rule: plain,
    },
  ];
  const offer = (nth: NthWeek, weekday: number) => {
    const key = `${nth}:${weekday}`;
    if (choices.some((c) => c.key === key) || !REPEAT_ON_NTH[String(nth)]) return;
    let label = t(REPEAT_ON_NTH[String(nth)]!, { weekday: WEEKDAY_LONG[weekday] ?? '' });
    if (yearly) label = t('recurrence.ofMonth', { text: label, month });
    choices.push({ key, label, rule: { ...plain, byNthWeekday: { nth, weekday } } });
  };
  const w = weekdayOfMonth(day);
  if (w.nth <= 4) offer(w.nth as NthWeek, w.weekday);
  if (w.last) offer(-1, w.weekday);
  if (rule.byNthWeekday) offer(rule.byNthWeekday.nth, rule.byNthWeekday.weekday);
  return choices;
}
