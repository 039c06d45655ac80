// What the habits page shows, worked out apart from the components that draw it.
import { t } from '../i18n';
import { addDays, formatDateLong, type Habit } from '../model';
import { habitGoal, habitCountOn, habitsDueOn, isHabitDoneOn, isHabitSkippedOn, logsOf, habitWeekStart, type HabitLogIndex } from '../model';
import type { HabitCalendarDay, StreakUnit } from '../model';

/** How many blocks fit a width: block size, gap between, at most `max`, `reserved` kept free. */
export function columnCount(width: number, block: number, gap: number, max: number, reserved: number): number {
  const free = width - reserved;
  return Math.max(1, Math.min(max, Math.floor((free + gap) / (block + gap))));
}

/** The days of `weeks` Monday-first weeks ending with the week of `lastDay`. */
export function stripWeeks(lastDay: string, weeks: number): string[][] {
  const lastMonday = habitWeekStart(lastDay);
  return Array.from({ length: weeks }, (_, w) => {
    const monday = addDays(lastMonday, -7 * (weeks - 1 - w));
    return Array.from({ length: 7 }, (_, i) => addDays(monday, i));
  });
}

/** Unarchived habits done today, and due today and not skipped. */
export function todayCounts(habits: readonly Habit[], index: HabitLogIndex, today: string): { doneToday: number; dueToday: number } {
  let doneToday = 0;
  let dueToday = 0;
  for (const h of habitsDueOn(habits, today)) {
    const logs = logsOf(index, h.id);
    if (isHabitDoneOn(h, logs, today)) doneToday++;
    if (!isHabitSkippedOn(h, logs, today)) dueToday++;
  }
  return { doneToday, dueToday };
}

const STREAK_KEY: Readonly<Record<StreakUnit, string>> = {
  days: 'habits.streakDays',
  weeks: 'habits.streakWeeks',
  months: 'habits.streakMonths',
};

/** String-table keys of the streak units on their own ("Day", "Week", "Month"). */
export const STREAK_UNIT_KEY: Readonly<Record<StreakUnit, string>> = {
  days: 'habits.unitDay',
  weeks: 'habits.unitWeek',
  months: 'habits.unitMonth',
};

export function streakText(count: number, unit: StreakUnit): string {
  return t(STREAK_KEY[unit], { count });
}

/** "20 pages a day" or "3× a day" for a goal above 1; empty otherwise. */
export function goalText(habit: Pick<Habit, 'goal' | 'unit'>): string {
  if (habitGoal(habit) <= 1) return '';
  const unit = habit.unit?.trim() ? ` ${habit.unit.trim()}` : '×';
  return t('habits.aDay', { goal: habitGoal(habit), unit });
}

export type DayState = 'done' | 'skipped' | 'partial' | 'empty';

export interface DayButton {
  readonly state: DayState;
  readonly count: number;
  /** The tooltip: what a click and a right-click do, without the day's count, which the button
      shows itself. A tooltip stays up unchanged while the pointer rests after a click, so a count
      in it would be out of date at once. */
  readonly title: string;
  /** The accessible name's part: the tooltip with the day's count. */
  readonly label: string;
}

/** A day button's look and its title (which also tells what a click and a right-click do). */
export function dayButton(habit: Habit, index: HabitLogIndex, day: string): DayButton {
  const logs = logsOf(index, habit.id);
  const count = habitCountOn(logs, day);
  const goal = habitGoal(habit);
  let state: DayState;
  let title: string;
  let label: string;
  if (isHabitDoneOn(habit, logs, day)) {
    state = 'done';
    title = label = t('habits.doneClickToClear');
  } else if (isHabitSkippedOn(habit, logs, day)) {
    state = 'skipped';
    title = label = t('habits.skippedClickToClear');
  } else {
    state = count > 0 ? 'partial' : 'empty';
    title = goal > 1 ? t('habits.clickToAddOne') : t('habits.clickToMarkDone');
    label = goal > 1 ? t('habits.countClickToAdd', { count, goal }) : title;
  }
  if (!habit.archived) {
    const skip = ` · ${t('habits.rightClickToSkip')}`;
    title += skip;
    label += skip;
  }
  return { state, count, title, label };
}

export function calendarCellTitle(cell: HabitCalendarDay): string {
  const names = cell.done.length ? cell.done.map((h) => h.name).join(', ') : t('habits.none');
  return `${formatDateLong(cell.date)}: ${names} (${cell.done.length}/${cell.due})`;
}
