// Run with: npx vitest bench --run web/goals
// The pace engine inside a store of 100,000 tasks and 50 resolutions: one milestone tick with its
// settling, and one run of the milestone upkeep over every resolution.
import { bench, describe } from 'vitest';
import { createVeskStore, setCollaborators } from '../store';
import { GOAL_RULES } from './rules';

const T0 = new Date(2026, 2, 10, 12).getTime();
const TASKS = 100_000;
const GOALS = 50;

setCollaborators({ goalRules: GOAL_RULES });
const store = createVeskStore({ now: () => T0 });
store.getState().addTasks(Array.from({ length: TASKS }, (_, i) => ({ title: `Task number ${i} with a fairly ordinary title` })));
const goals = Array.from({ length: GOALS }, (_, i) =>
  store.getState().addGoal({ title: `Resolution ${i}`, unit: 'pages', target: 500, perWeek: 10, weekday: i % 7, startDate: '2026-01-01', endDate: '2026-12-31' })!,
);
store.getState().ensureGoalTasks(T0);
const milestone = [...store.getState().tasks.values()].find((t) => t.goalId === goals[0]!.id && t.status === 'open')!;
if (!milestone) throw new Error('no milestone was made');
let ticked = false;

describe(`${TASKS.toLocaleString('en')} tasks, ${GOALS} resolutions`, () => {
  bench('a milestone ticked (or unticked) with its settling', () => {
    if (ticked) store.getState().reopenTask(milestone.id);
    else store.getState().completeTask(milestone.id);
    ticked = !ticked;
  });

  const plain = [...store.getState().tasks.values()].find((t) => !t.goalId)!;
  let plainTicked = false;
  bench('a task that is no milestone ticked (or unticked), for comparison', () => {
    if (plainTicked) store.getState().reopenTask(plain.id);
    else store.getState().completeTask(plain.id);
    plainTicked = !plainTicked;
  });

  bench('one run of the milestone upkeep', () => {
    store.getState().ensureGoalTasks(T0);
  });
});
