import { ChevronLeft, ChevronRight, Plus } from 'lucide-react';
import { useMemo, useRef, useState } from 'react';
import { t } from '../i18n';
import { SETTINGS_ID, addDays, formatWeekRange, toDateStr, weekdayOf, WEEKDAY_NARROW, type AwayPeriod, type Habit } from '../model';
import { DrawerButton, useNow } from '../shell';
import { store, useVesk } from '../store';
import { useDragHandles } from '../ui';
import { HabitDetail } from './HabitDetail';
import { HabitMonths } from './HabitMonths';
import { endTarget, habitDropPlace } from './habitDrop';
import { HabitRow } from './HabitRow';
import { stripWeeks, todayCounts } from './habitsPage';
import { NewHabitDialog } from './NewHabitDialog';
import { indexHabitLogs, liveHabits, logsOf, habitWeekStart, type HabitLogIndex } from '../model';
import { habitStats } from '../model';
import { useColumnCount } from './useColumnCount';
import './habits.css';
import { IconButton } from '../ui';

const NO_AWAY: never[] = [];

interface RowsProps {
  readonly habits: readonly Habit[];
  readonly index: HabitLogIndex;
  readonly weeks: readonly (readonly string[])[];
  readonly today: string;
  readonly now: number;
  readonly selectedId: string | null;
  readonly onSelect: (id: string) => void;
  readonly away: readonly AwayPeriod[];
  readonly skipsPause: boolean;
}

function Rows({ habits, index, weeks, today, now, selectedId, onSelect, away, skipsPause }: RowsProps) {
  const archived = habits[0]?.archived ?? false;
  const ids = habits.map((h) => h.id);
  // A habit moves among those of its own group (live or archived) only.
  const dragHandle = useDragHandles({
    accepts: (id, target) => habitDropPlace(ids, archived, id, target) !== undefined,
    onDrop(id, target) {
      const before = habitDropPlace(ids, archived, id, target.target);
      if (before !== undefined) store.getState().reorderHabit(id, before);
    },
  });
  const moveBy = (i: number, delta: -1 | 1) => {
    const id = habits[i]!.id;
    if (delta === -1 && i > 0) store.getState().reorderHabit(id, habits[i - 1]!.id);
    if (delta === 1 && i < habits.length - 1) store.getState().reorderHabit(id, habits[i + 2]?.id ?? null);
  };
  return (
    <div className="habit-rows">
      {habits.map((habit, i) => {
        const stats = habitStats(habit, logsOf(index, habit.id), now, 1, away, skipsPause);
        return (
          <HabitRow
            key={habit.id}
            habit={habit}
            index={index}
            weeks={weeks}
            today={today}
            streak={{ count: stats.currentStreak, unit: stats.streakUnit }}
            selected={habit.id === selectedId}
            onSelect={() => onSelect(habit.id)}
            onMoveBy={(delta) => moveBy(i, delta)}
            dragHandlers={dragHandle(habit.id, habit.name)}
          />
        );
      })}
      <div className="habit-end" data-drop-target={endTarget(archived)} />
    </div>
  );
}

/** The habits page: today's count, the week strip with a row per habit, the months and the detail. */
export function HabitsView() {
  const now = useNow();
  const today = toDateStr(now);
  const habitMap = useVesk((s) => s.habits);
  const logMap = useVesk((s) => s.habitLogs);
  const settings = useVesk((s) => s.settings.get(SETTINGS_ID));
  const away = Array.isArray(settings?.awayPeriods) ? settings.awayPeriods : NO_AWAY;
  const skipsPause = settings?.habitSkipsPause === true;
  const habits = useMemo(() => liveHabits(habitMap.values()), [habitMap]);
  const index = useMemo(() => indexHabitLogs(logMap.values()), [logMap]);
  const active = habits.filter((h) => !h.archived);
  const archived = habits.filter((h) => h.archived);

  const stripRef = useRef<HTMLDivElement>(null);
  const weekCount = useColumnCount(stripRef, 246, 18, 6, 520);
  const [shownWeekEnd, setShownWeekEnd] = useState<string | null>(null);
  const lastDay = shownWeekEnd ?? today;
  const atThisWeek = habitWeekStart(lastDay) >= habitWeekStart(today);
  const weeks = stripWeeks(lastDay, weekCount);

  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const [showArchived, setShowArchived] = useState(false);
  const selected = habits.find((h) => h.id === selectedId) ?? null;
  const { doneToday, dueToday } = todayCounts(active, index, today);
  const rowProps = { index, weeks, today, now, selectedId, onSelect: setSelectedId, away, skipsPause };

  return (
    <main className="page habits-page" data-page="habits">
      <div className="habits-page__main">
        <header className="habits-page__header">
          <DrawerButton />
          <h1>{t('habits.title')}</h1>
          {active.length > 0 && <span className="habits-page__today">{t('habits.todayCount', { doneToday, dueToday })}</span>}
          <button type="button" className="btn btn--primary" onClick={() => setAdding(true)}>
            <Plus size={16} aria-hidden />
            {t('habits.newHabit')}
          </button>
        </header>

        {habits.length === 0 ? (
          <div className="habits-empty">
            <p className="habits-empty__title">{t('habits.noHabitsYet')}</p>
            <p className="habits-empty__hint">{t('habits.emptyHint')}</p>
            <button type="button" className="btn btn--primary" onClick={() => setAdding(true)}>
              {t('habits.addFirstHabit')}
            </button>
          </div>
        ) : (
          <>
            <div className="habit-strip" ref={stripRef}>
              <div className="habit-strip__bar">
                <IconButton label={t('habits.previousWeek')} icon={ChevronLeft} iconSize={18} onClick={() => setShownWeekEnd(addDays(lastDay, -7))} />
                <IconButton
                  label={t('habits.nextWeek')}
                  icon={ChevronRight}
                  iconSize={18}
                  disabled={atThisWeek}
                  onClick={() => setShownWeekEnd(addDays(habitWeekStart(lastDay), 7) >= habitWeekStart(today) ? null : addDays(lastDay, 7))}
                />
                {!atThisWeek && (
                  <button type="button" className="habit-link" onClick={() => setShownWeekEnd(null)}>
                    {t('habits.backToThisWeek')}
                  </button>
                )}
              </div>
              <div className="habit-row habit-row--labels" aria-hidden>
                <span className="habit-row__head" />
                <div className="habit-row__weeks">
                  {weeks.map((days) => (
                    <div key={days[0]} className="habit-row__week habit-row__week--labelled">
                      <span className="habit-row__range small">{formatWeekRange(days[0]!)}</span>
                      {days.map((d) => (
                        <span key={d} className={d === today ? 'habit-day-label habit-day-label--today' : 'habit-day-label'}>
                          {WEEKDAY_NARROW[weekdayOf(d)]}
                          <b>{Number(d.slice(8))}</b>
                        </span>
                      ))}
                    </div>
                  ))}
                </div>
              </div>
              {active.length > 0 && <Rows habits={active} {...rowProps} />}
              {archived.length > 0 && (
                <>
                  <button type="button" className="habit-link habits-page__archived" aria-expanded={showArchived} onClick={() => setShowArchived(!showArchived)}>
                    {showArchived ? t('habits.hideArchived', { count: archived.length }) : t('habits.showArchived', { count: archived.length })}
                  </button>
                  {showArchived && <Rows habits={archived} {...rowProps} />}
                </>
              )}
            </div>
            {active.length > 0 && <HabitMonths habits={active} index={index} today={today} />}
          </>
        )}
      </div>
      {selected && <HabitDetail key={selected.id} habit={selected} index={index} now={now} today={today} away={away} skipsPause={skipsPause} onClose={() => setSelectedId(null)} />}
      <NewHabitDialog open={adding} currentMonth={Number(today.slice(5, 7))} onClose={() => setAdding(false)} onCreated={setSelectedId} />
    </main>
  );
}

export default HabitsView;
