import { Archive, ArchiveRestore, Trash2, X } from 'lucide-react';
import { useRef, useState } from 'react';
import { t } from '../i18n';
import { formatDateLong, weekdayOf, type AwayPeriod, type Habit } from '../model';
import { ask } from '../shell';
import { store } from '../store';
import { changedHabitFields, draftFromHabit, type HabitDraft } from './habitDraft';
import { HabitForm } from './HabitForm';
import { STREAK_UNIT_KEY } from './habitsPage';
import { isHabitDoneOn, isHabitDue, isHabitSkippedOn, logsOf, type HabitLogIndex } from '../model';
import { habitStats, type HabitHistoryDay } from '../model';
import { IconButton } from '../ui';

export interface HabitDetailProps {
  readonly habit: Habit;
  readonly index: HabitLogIndex;
  readonly now: number;
  readonly today: string;
  readonly away: readonly AwayPeriod[];
  readonly skipsPause: boolean;
  readonly onClose: () => void;
}

async function confirmDelete(habit: Habit, onDeleted: () => void): Promise<void> {
  const answer = await ask({
    title: t('habits.deleteConfirm', { name: habit.name }),
    message: t('habits.historyGoesWithIt'),
    confirmLabel: t('habits.delete'),
    danger: true,
  });
  if (answer === false) return;
  store.getState().deleteHabit(habit.id);
  onDeleted();
}

/** 84 days in Monday-first columns of seven. */
function Heatmap({ days, color, label }: { readonly days: readonly HabitHistoryDay[]; readonly color: string; readonly label: string }) {
  return (
    <div className="habit-heatmap" role="img" aria-label={label}>
      {days.map((d) => (
        <span
          key={d.date}
          className={d.done ? 'habit-heatmap__day habit-heatmap__day--done' : d.due ? 'habit-heatmap__day habit-heatmap__day--missed' : 'habit-heatmap__day'}
          style={d.done ? { background: color } : undefined}
          title={formatDateLong(d.date)}
        />
      ))}
    </div>
  );
}

/** The selected habit (keyed by its id, so typing is never undone by the saved, trimmed name): actions, its numbers, its last twelve weeks and its form. */
export function HabitDetail({ habit, index, now, today, away, skipsPause, onClose }: HabitDetailProps) {
  const [draft, setDraft] = useState<HabitDraft>(() => draftFromHabit(habit));
  // The form as last written: a change held back while the name was blank is written with the next one.
  const written = useRef(draft);
  const logs = logsOf(index, habit.id);
  const stats = habitStats(habit, logs, now, 84, away, skipsPause);
  // Columns start on a Monday: drop the days before the first Monday of the window.
  const firstMonday = stats.history.findIndex((d) => weekdayOf(d.date) === 1);
  const heat = stats.history.slice(Math.max(0, firstMonday));
  const skippable = isHabitDue(habit, today) && !isHabitDoneOn(habit, logs, today) && !habit.archived;
  const skipped = isHabitSkippedOn(habit, logs, today);

  const change = (next: HabitDraft) => {
    setDraft(next);
    if (!next.name.trim()) return;
    const patch = changedHabitFields(written.current, next);
    written.current = next;
    if (Object.keys(patch).length > 0) store.getState().updateHabit(habit.id, patch);
  };

  const numbers: [string, string][] = [
    [String(stats.currentStreak), t('habits.streakLabel', { streakUnit: t(STREAK_UNIT_KEY[stats.streakUnit]) })],
    [String(stats.bestStreak), t('habits.bestStreak')],
    [`${Math.round(stats.last30Rate * 100)}%`, t('habits.rate30')],
    [`${stats.thisWeekDone}/${stats.thisWeekTarget}`, stats.streakUnit === 'months' ? t('habits.thisMonth') : t('habits.thisWeek')],
  ];

  return (
    <aside className="habit-detail" aria-label={habit.name}>
      <header className="habit-detail__header">
        <span className="habit-detail__icon" aria-hidden>
          {habit.icon}
        </span>
        <h2 className="habit-detail__title">{habit.name}</h2>
        <IconButton
          label={habit.archived ? t('habits.unarchive') : t('habits.archive')}
          icon={habit.archived ? ArchiveRestore : Archive}
          iconSize={18}
          onClick={() => store.getState().updateHabit(habit.id, { archived: !habit.archived })}
        />
        <IconButton label={t('habits.delete')} icon={Trash2} iconSize={18} onClick={() => void confirmDelete(habit, onClose)} />
        <IconButton label={t('common.close')} icon={X} iconSize={18} onClick={onClose} />
      </header>

      {(skippable || skipped) && (
        <button type="button" className="btn habit-detail__skip" onClick={() => store.getState().skipHabit(habit.id, today, !skipped)}>
          {skipped ? t('habits.skippedTodayUndo') : t('habits.skipToday')}
        </button>
      )}

      <dl className="habit-detail__numbers">
        {numbers.map(([value, label]) => (
          <div key={label} className="habit-detail__number">
            <dt className="small">{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>

      <section className="habit-detail__history">
        <h3 className="small">{t('habits.lastTwelveWeeks', { count: stats.totalCompletions })}</h3>
        <Heatmap days={heat} color={habit.color} label={t('habits.lastTwelveWeeks', { count: stats.totalCompletions })} />
      </section>

      <HabitForm draft={draft} onChange={change} currentMonth={Number(today.slice(5, 7))} />
    </aside>
  );
}
