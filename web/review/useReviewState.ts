import { useMemo } from 'react';
import { useVeskAll } from '../store';
import type { ReviewState } from './compute';

/** The collections a review reads, renewed when any of them changes. */
export function useReviewState(): ReviewState {
  const tasks = useVeskAll((s) => s.tasks);
  const lists = useVeskAll((s) => s.lists);
  const habits = useVeskAll((s) => s.habits);
  const habitLogs = useVeskAll((s) => s.habitLogs);
  const focusSessions = useVeskAll((s) => s.focusSessions);
  const countdowns = useVeskAll((s) => s.countdowns);
  const goals = useVeskAll((s) => s.goals);
  const dayNotes = useVeskAll((s) => s.dayNotes);
  const settings = useVeskAll((s) => s.settings);
  return useMemo(
    () => ({ tasks, lists, habits, habitLogs, focusSessions, countdowns, goals, dayNotes, settings }),
    [tasks, lists, habits, habitLogs, focusSessions, countdowns, goals, dayNotes, settings],
  );
}
