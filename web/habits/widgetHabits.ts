import { HABIT_NAME_LIMIT, clipText, type WidgetHabit } from '../tray';
import { habitCountOn, habitGoal, habitsShownOn, indexHabitLogs, liveHabits, logsOf, type Habit, type HabitLog } from '../model';

/** The habits of the widget feed: each live habit with the horizon days it is to be done on, by the habits' order. */
export function widgetHabits(habits: Iterable<Habit>, habitLogs: Iterable<HabitLog>, days: readonly string[]): WidgetHabit[] {
  const all = liveHabits(habits).filter((habit) => !habit.archived);
  const index = indexHabitLogs(habitLogs);
  const shownOn = days.map((day) => new Set(habitsShownOn(all, index, day).map((habit) => habit.id)));
  const today = days[0];
  return all.flatMap((habit) => {
    const shown = days.filter((_, i) => shownOn[i]!.has(habit.id));
    if (shown.length === 0) return [];
    return [
      {
        id: habit.id,
        name: clipText(habit.name, HABIT_NAME_LIMIT),
        icon: habit.icon,
        color: habit.color,
        goal: habitGoal(habit),
        unit: habit.unit,
        days: shown,
        count: today === undefined ? 0 : habitCountOn(logsOf(index, habit.id), today),
      },
    ];
  });
}
