// The tools on habits, focus sessions and the journal. They read the whole store, which only an
// agent that sees every list reaches; a habit's tick goes through the store's own habit actions.
import type { FocusSession, Habit } from '../model';
import { SETTINGS_ID, addDays, dayNotesBetween, describeHabitRhythm, focusSessionMinutes, habitCountOn, habitGoal, habitStats, liveHabits, logsOf, toDateStr, toTimeStr } from '../model';
import { habitLogIndex, type VeskState } from '../store';
import { AgentError, quoted } from './agentError';
import { dateArg, given, type Args } from './args';
import { spendAgentChanges } from './spend';
import type { Tool, ToolCall } from './taskTools';

const HABIT_HISTORY_DAYS = 84;
const FOCUS_LISTED_MAX = 500;
const FOCUS_DAYS_BACK = 7;
const JOURNAL_DAYS_BACK = 30;

/** `from` and `to` as calendar dates; `to` today and `from` some days before it when left out. */
function dayRange(call: ToolCall, args: Args, daysBack: number): { from: string; to: string } {
  const to = dateArg(args, 'to') ?? call.today;
  const from = dateArg(args, 'from') ?? addDays(call.today, -daysBack);
  return { from, to };
}

/** Each habit's logs and statistics, with the away periods and the skip rule of the settings. */
function habitFigures(state: VeskState, now: number) {
  const settings = state.settings.get(SETTINGS_ID);
  const away = Array.isArray(settings?.awayPeriods) ? settings.awayPeriods : [];
  const skipsPause = settings?.habitSkipsPause === true;
  const index = habitLogIndex(state.habitLogs);
  return (habit: Habit) => {
    const logs = logsOf(index, habit.id);
    return { logs, stats: habitStats(habit, logs, now, HABIT_HISTORY_DAYS, away, skipsPause) };
  };
}

// ---- reading ------------------------------------------------------------------------------------

const listHabits: Tool = (call, args) => {
  const state = call.state();
  const withArchived = args.include_archived === true;
  const figures = habitFigures(state, call.now);
  const habits = liveHabits(state.habits.values())
    .filter((h) => withArchived || !h.archived)
    .map((habit) => {
      const { logs, stats } = figures(habit);
      return {
        id: habit.id,
        name: habit.name,
        rhythm: describeHabitRhythm(habit),
        times_a_day: habitGoal(habit),
        ...(habit.unit ? { unit: habit.unit } : {}),
        today: habitCountOn(logs, call.today),
        current_streak: stats.currentStreak,
        best_streak: stats.bestStreak,
        streak_in: stats.streakUnit,
        this_week: { done: stats.thisWeekDone, target: stats.thisWeekTarget },
        last_30_days_percent: Math.round(stats.last30Rate * 100),
        ...(habit.archived ? { archived: true } : {}),
      };
    });
  return Promise.resolve({ count: habits.length, habits });
};

const newestFirst = (a: FocusSession, b: FocusSession) => b.startedAt - a.startedAt;

const listFocusSessions: Tool = (call, args) => {
  const { from, to } = dayRange(call, args, FOCUS_DAYS_BACK);
  const withBreaks = args.include_breaks === true;
  const view = call.view();
  const sessions = [...call.state().focusSessions.values()]
    .filter((s) => !s.deleted && (withBreaks || s.kind === 'focus'))
    .filter((s) => {
      const day = toDateStr(s.startedAt);
      return day >= from && day <= to;
    })
    .sort(newestFirst)
    .slice(0, FOCUS_LISTED_MAX)
    .map((s) => {
      const task = s.taskId ? view.taskById.get(s.taskId) : undefined;
      return {
        date: toDateStr(s.startedAt),
        started: toTimeStr(s.startedAt),
        minutes: focusSessionMinutes(s),
        kind: s.kind,
        completed: s.completed,
        ...(task ? { task: task.title, task_id: task.id } : {}),
      };
    });
  const totalMinutes = sessions.reduce((sum, s) => (s.kind === 'focus' ? sum + s.minutes : sum), 0);
  return Promise.resolve({ count: sessions.length, total_minutes: totalMinutes, sessions });
};

const listJournal: Tool = (call, args) => {
  const { from, to } = dayRange(call, args, JOURNAL_DAYS_BACK);
  const entries = dayNotesBetween(call.state().dayNotes.values(), from, to)
    .reverse()
    .map((n) => ({ date: n.date, text: n.text }));
  return Promise.resolve({ count: entries.length, entries });
};

// ---- writing ------------------------------------------------------------------------------------

/** A habit by id, else by name in any letter case, among the live ones that are not archived. */
function habitNamed(state: VeskState, name: unknown): Habit {
  const habits = liveHabits(state.habits.values()).filter((h) => !h.archived);
  const wanted = typeof name === 'string' ? name.trim().toLowerCase() : null;
  const found = habits.find((h) => h.id === name) ?? (wanted ? habits.find((h) => h.name.toLowerCase() === wanted) : undefined);
  if (!found) throw new AgentError(`No habit called ${quoted(name)}.`);
  return found;
}

/** The count to set: the argument truncated and at least 0, or null for the habit's daily goal. */
function countArg(value: unknown): number | null {
  if (!given(value)) return null;
  if (typeof value !== 'number' || !Number.isFinite(value)) throw new AgentError('count must be a number, 0 or more.');
  return Math.max(0, Math.trunc(value));
}

const logHabit: Tool = async (call, args) => {
  const habit = habitNamed(call.state(), args.habit);
  const date = dateArg(args, 'date') ?? call.today;
  if (date > call.today) throw new AgentError('A habit can be ticked for today or earlier, not ahead.');
  const skipped = args.skipped === true;
  const count = skipped ? null : countArg(args.count);
  await spendAgentChanges(call.agentId, 1);
  // The habit may have gone while the allowance was asked for.
  const current = habitNamed(call.state(), habit.id);
  if (skipped) call.state().skipHabit(current.id, date, true);
  else call.state().setHabitCount(current.id, date, count ?? habitGoal(current));
  const { logs, stats } = habitFigures(call.state(), call.now)(current);
  return {
    habit: current.name,
    date,
    count: habitCountOn(logs, date),
    times_a_day: habitGoal(current),
    ...(skipped ? { skipped: true } : {}),
    current_streak: stats.currentStreak,
    streak_in: stats.streakUnit,
  };
};

export const DAY_TOOLS: Readonly<Record<string, Tool>> = {
  list_habits: listHabits,
  list_focus_sessions: listFocusSessions,
  list_journal: listJournal,
  log_habit: logHabit,
};
