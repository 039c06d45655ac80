import { useMemo } from 'react';
import { useVesk } from '../store';
import type { ReviewState } from './compute';

/** The collections a review reads, renewed when any of them changes. */
export function useReviewState(): ReviewState {
  const tasks = useVesk((s) => s.tasks);
  const lists = useVesk((s) => s.lists);
  const habits = useVesk((s) => s.habits);
  const habitLogs = useVesk((s) => s.habitLogs);
  const focusSessions = useVesk((s) => s.focusSessions);
  const countdowns = useVesk((s) => s.countdowns);
  const goals = useVesk((s) => s.goals);
  const dayNotes = useVesk((s) => s.dayNotes);
  const settings = useVesk((s) => s.settings);
  return useMemo(
    () => ({ tasks, lists, habits, habitLogs, focusSessions, countdowns, goals, dayNotes, settings }),
    [tasks, lists, habits, habitLogs, focusSessions, countdowns, goals, dayNotes, settings],
  );
}
