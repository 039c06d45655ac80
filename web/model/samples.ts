// The three sample tasks a newcomer finds on a first start, and how they are told apart later.
import { t } from '../i18n';
import { addDays, todayStr } from './days';
import type { Task } from './records';
import type { TaskInput } from './tasks';

/** The samples in the page's language at this moment: two due today, the last tomorrow. */
export function sampleTasks(now: number): TaskInput[] {
  const today = todayStr(now);
  return [
    { title: t('onboarding.tickThisOffWholeApp'), priority: 2, due: { date: today, time: null } },
    { title: t('onboarding.addATaskByTypingExample'), notes: t('onboarding.datesReadFromWhatYouType'), due: { date: today, time: null } },
    { title: t('onboarding.haveALookInSettingsWhen'), due: { date: addDays(today, 1), time: null } },
  ];
}

export function sampleTitles(): Set<string> {
  return new Set(sampleTasks(0).map((s) => s.title!));
}

/** Samples nobody has touched: open, never edited, not shared, and made after `since` when given. */
export function untouchedSamplesFor(tasks: Iterable<Task>, since?: number | null): Task[] {
  const titles = sampleTitles();
  return [...tasks].filter(
    (task) => titles.has(task.title) && !task.deleted && task.status === 'open' && task.updatedAt === task.createdAt && !task.shareId && (since == null || task.createdAt > since),
  );
}

/** How many tasks the user has, deleted ones aside. */
export function tasksMade(tasks: Iterable<Task>): number {
  let n = 0;
  for (const task of tasks) if (!task.deleted) n++;
  return n;
}
