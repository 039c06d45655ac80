import { sidebarCountsInSteps, type CountOptions } from './counts';
import { dayLoadInSteps } from './dayLoad';
import { earliestTaskCreationInSteps } from './firstCreated';
import { todayStr } from './days';
import { dayGroupsInSteps, tagUseInSteps } from './grouping';
import { listedInSteps, type Steps } from './steps';
import { timedRemindersInSteps } from './timedReminders';
import type { SmartViewId, ViewState } from './view';
import { openCountInSteps, viewTasksInSteps } from './views';

/** The smart views whose tasks the sidebar's counts find, and those of them drawn in day groups. */
const COUNTED: readonly SmartViewId[] = ['today', 'tomorrow', 'next3', 'upcoming', 'inbox', 'someday'];
const DAY_GROUPED: readonly SmartViewId[] = ['today', 'next3', 'upcoming'];

/**
 * What the first draw of a tasks map asks of every task, worked out in steps: the task index,
 * the smart views and the sidebar's counts, the tags' order, today's load, the views' open
 * counts, the day groups of the day views and whether a reminder's banner shows. Each piece is kept for the map, so a page drawn with the map finds it made
 * instead of holding the page's thread for all of them at once.
 */
export function* firstDrawInSteps(state: ViewState, now: number, options: CountOptions = {}): Steps<void> {
  yield* listedInSteps(state.tasks);
  // The sidebar counts as of the minute.
  yield* sidebarCountsInSteps(state, Math.floor(now / 60_000) * 60_000, options);
  yield* tagUseInSteps(state.tasks);
  const today = todayStr(now);
  yield* dayLoadInSteps(state.tasks, today);
  yield* timedRemindersInSteps(state.tasks);
  // The review's first use, which the app rail's badge asks for.
  yield* earliestTaskCreationInSteps(state.tasks);
  for (const id of COUNTED) {
    const tasks = yield* viewTasksInSteps(state, { kind: 'smart', id }, now);
    yield* openCountInSteps(tasks);
    if (DAY_GROUPED.includes(id)) yield* dayGroupsInSteps(tasks, today);
    yield;
  }
}
