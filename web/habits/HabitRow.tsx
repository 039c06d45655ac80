import { Check, X } from 'lucide-react';
import type { CSSProperties, KeyboardEvent } from 'react';
import { formatWeekdayDateLong, type Habit } from '../model';
import { store } from '../store';
import type { DragHandlers } from '../ui';
import { describeHabitRhythm } from '../model';
import { habitTarget } from './habitDrop';
import { playHabitSound } from './habitSound';
import { dayButton, goalText, streakText } from './habitsPage';
import { habitGoal, isHabitDue, isHabitSkippedOn, logsOf, type HabitLogIndex } from '../model';
import type { StreakUnit } from '../model';

export interface HabitRowProps {
  readonly habit: Habit;
  readonly index: HabitLogIndex;
  readonly weeks: readonly (readonly string[])[];
  readonly today: string;
  readonly streak: { readonly count: number; readonly unit: StreakUnit };
  readonly selected: boolean;
  readonly onSelect: () => void;
  /** Moves the row one place up (-1) or down (1). */
  readonly onMoveBy: (delta: -1 | 1) => void;
  readonly dragHandlers?: DragHandlers | undefined;
}

function onDay(habit: Habit, day: string): void {
  playHabitSound(habit.id, day);
  store.getState().cycleHabit(habit.id, day);
}

function onSkip(habit: Habit, index: HabitLogIndex, day: string): void {
  if (habit.archived) return;
  store.getState().skipHabit(habit.id, day, !isHabitSkippedOn(habit, logsOf(index, habit.id), day));
}

/** One habit: its name and rhythm, then a button per shown day. */
export function HabitRow({ habit, index, weeks, today, streak, selected, onSelect, onMoveBy, dragHandlers }: HabitRowProps) {
  const details = [describeHabitRhythm(habit), goalText(habit)].filter(Boolean).join(' · ');
  const onKeyDown = (event: KeyboardEvent) => {
    if (!event.altKey || (event.key !== 'ArrowUp' && event.key !== 'ArrowDown')) return;
    event.preventDefault();
    onMoveBy(event.key === 'ArrowUp' ? -1 : 1);
  };

  return (
    <div className={selected ? 'habit-row habit-row--selected' : 'habit-row'} data-drop-target={habitTarget(habit.id)} {...dragHandlers}>
      <button type="button" className="habit-row__head" aria-pressed={selected} onClick={onSelect} onKeyDown={onKeyDown}>
        <span className="habit-row__icon" style={{ background: `${habit.color}26`, color: habit.color }} aria-hidden>
          {habit.icon}
        </span>
        <span className="habit-row__text">
          <span className="habit-row__name">{habit.name}</span>
          <span className="habit-row__rhythm small">
            {details}
            {streak.count > 0 && ` · 🔥 ${streakText(streak.count, streak.unit)}`}
          </span>
        </span>
      </button>
      <div className="habit-row__weeks">
        {weeks.map((days) => (
          <div key={days[0]} className="habit-row__week">
            {days.map((day) => {
              const shown = dayButton(habit, index, day);
              const classes = ['habit-day', `habit-day--${shown.state}`];
              if (!isHabitDue(habit, day)) classes.push('habit-day--off');
              if (day === today) classes.push('habit-day--today');
              return (
                <button
                  key={day}
                  type="button"
                  className={classes.join(' ')}
                  style={{ '--habit-color': habit.color } as CSSProperties}
                  disabled={day > today}
                  title={shown.title}
                  aria-label={`${habit.name}, ${formatWeekdayDateLong(day)}: ${shown.label}`}
                  aria-current={day === today ? 'date' : undefined}
                  aria-pressed={shown.state === 'done'}
                  onClick={() => onDay(habit, day)}
                  onContextMenu={(event) => {
                    event.preventDefault();
                    onSkip(habit, index, day);
                  }}
                >
                  {shown.state === 'done' && <Check size={14} strokeWidth={3} aria-hidden />}
                  {shown.state === 'skipped' && <X size={14} strokeWidth={3} aria-hidden />}
                  {shown.state === 'partial' && habitGoal(habit) > 1 && <span className="habit-day__count">{shown.count}</span>}
                </button>
              );
            })}
          </div>
        ))}
      </div>
    </div>
  );
}
