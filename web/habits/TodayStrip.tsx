import { Check, SkipForward } from 'lucide-react';
import { useEffect, useMemo, useRef, useState } from 'react';
import { t } from '../i18n';
import { todayStr, type Habit } from '../model';
import { uiStore, useNow } from '../shell';
import { store, useVesk } from '../store';
import { describeHabitRhythm } from '../model';
import { playHabitSound } from './habitSound';
import { TICK_DELAY_MS, nextHabitCount, tickWaits } from './habitTick';
import { habitCountOn, habitsShownOn, indexHabitLogs, isHabitDoneOn } from '../model';
import './todayStrip.css';
import { IconButton } from '../ui';

interface Pending {
  readonly habitId: string;
  readonly day: string;
  readonly timer: ReturnType<typeof setTimeout>;
}

function cycle(habitId: string, day: string): void {
  store.getState().cycleHabit(habitId, day);
}

/** Today's habits as the strip sees them: those shown today and their logs. */
function useTodayHabits() {
  const today = todayStr(useNow());
  const habits = useVesk((s) => s.habits);
  const habitLogs = useVesk((s) => s.habitLogs);
  const index = useMemo(() => indexHabitLogs(habitLogs.values()), [habitLogs]);
  const shown = useMemo(() => habitsShownOn(habits.values(), index, today), [habits, index, today]);
  return { today, index, shown };
}

/** How many habits the strip lists as still to do today (none: no strip). */
export function useHabitsLeftToday(): number {
  const { today, index, shown } = useTodayHabits();
  return shown.filter((h) => !isHabitDoneOn(h, index.get(h.id) ?? new Map(), today)).length;
}

/** The habits still to do today, ticked or skipped from the Today page. */
export function TodayStrip() {
  const { today, index, shown } = useTodayHabits();
  const [pendingId, setPendingId] = useState<string | null>(null);
  const pending = useRef<Pending | null>(null);

  // A tick still waiting is applied at once when the strip goes away.
  useEffect(
    () => () => {
      const p = pending.current;
      if (!p) return;
      clearTimeout(p.timer);
      cycle(p.habitId, p.day);
    },
    [],
  );

  const logsOf = (habit: Habit) => index.get(habit.id) ?? new Map();
  const left = shown.filter((h) => h.id === pendingId || !isHabitDoneOn(h, logsOf(h), today));
  if (left.length === 0) return null;

  const tick = (habit: Habit) => {
    const p = pending.current;
    if (p) {
      clearTimeout(p.timer);
      pending.current = null;
      setPendingId(null);
      if (p.habitId === habit.id) return;
      cycle(p.habitId, p.day);
    }
    const count = habitCountOn(logsOf(habit), today);
    if (count < habit.goal) playHabitSound(habit.id, today);
    if (!tickWaits(count, habit.goal)) {
      cycle(habit.id, today);
      return;
    }
    const timer = setTimeout(() => {
      pending.current = null;
      setPendingId(null);
      cycle(habit.id, today);
    }, TICK_DELAY_MS);
    pending.current = { habitId: habit.id, day: today, timer };
    setPendingId(habit.id);
  };

  const skip = (habit: Habit) => {
    store.getState().skipHabit(habit.id, today, true);
    uiStore.getState().showToast(t('today.skipped', { name: habit.name }), { label: t('detail.undo'), run: () => store.getState().skipHabit(habit.id, today, false) });
  };

  const doneCount = shown.length - shown.filter((h) => !isHabitDoneOn(h, logsOf(h), today)).length;
  return (
    <section className="today-strip" aria-label={t('habits.title')}>
      <header className="today-strip__head">
        <h2>
          {t('habits.title')} <span className="today-strip__count">{`${doneCount}/${shown.length}`}</span>
        </h2>
        <button type="button" className="link-button" onClick={() => uiStore.getState().setPage('habits')}>
          {t('habits.allHabits')}
        </button>
      </header>
      <ul>
        {left.map((habit) => {
          const count = habitCountOn(logsOf(habit), today);
          const shownDone = habit.id === pendingId;
          return (
            <li key={habit.id} className="today-strip__habit">
              <button
                type="button"
                role="checkbox"
                aria-checked={shownDone}
                aria-label={t('today.tickHabit', { name: habit.name })}
                className="today-strip__tick"
                style={{ borderColor: habit.color, background: shownDone ? habit.color : undefined }}
                onClick={() => tick(habit)}
              >
                {shownDone && <Check size={12} strokeWidth={3} aria-hidden />}
              </button>
              <span aria-hidden>{habit.icon}</span>
              <span className="today-strip__name">{habit.name}</span>
              <span className="hint">{describeHabitRhythm(habit)}</span>
              {habit.goal > 1 && <span className="hint">{`${nextHabitCount(count, habit.goal) === 0 ? habit.goal : count}/${habit.goal}${habit.unit ? ` ${habit.unit}` : ''}`}</span>}
              <IconButton label={t('habits.skipToday')} icon={SkipForward} small onClick={() => skip(habit)} />
            </li>
          );
        })}
      </ul>
    </section>
  );
}
