import { t } from '../i18n';
import { addDays, bucketItems, fromDateStr, habitStats, isEarnedCompletion, logsOf, toDateStr } from '../model';
import { accountWide, habitLogIndex } from '../store';
import { celebrateReaders } from './readers';
import type { XpState } from './xp';

export type AchievementIcon = 'tasks' | 'streak' | 'calendar' | 'habit' | 'focus' | 'shield' | 'import' | 'resolution' | 'bucket';

export interface Achievement {
  readonly id: string;
  readonly kind: 'account' | 'activity';
  readonly icon: AchievementIcon;
  readonly title: string;
  readonly description: string;
  readonly earned: boolean;
  readonly earnedAt: number | null;
  readonly progress: number;
}

/** What the records do not hold: who the person is, the key's mode and where tasks came from. */
export interface AchievementContext {
  readonly user: { readonly createdAt?: unknown } | null;
  readonly strictEncryption: boolean;
  readonly importedFrom: string | null;
}

const DAY_MS = 86_400_000;
const YEAR_MS = 365 * DAY_MS;

/** A usable account start: a positive, finite creation time. */
function accountStart(user: AchievementContext['user']): number | null {
  const at = user?.createdAt;
  return typeof at === 'number' && Number.isFinite(at) && at > 0 ? at : null;
}

/** Whole years since the account began, counted by its local anniversaries. */
export function accountYears(user: AchievementContext['user'], now: number = Date.now()): number {
  const start = accountStart(user);
  if (start === null) return 0;
  const from = new Date(start);
  const to = new Date(now);
  let years = to.getFullYear() - from.getFullYear();
  const before = to.getMonth() < from.getMonth() || (to.getMonth() === from.getMonth() && to.getDate() < from.getDate());
  if (before) years -= 1;
  return Math.max(0, years);
}

/**
 * Consecutive days with a completion back from today, or from yesterday while today has none yet,
 * given the completion times in ascending order.
 */
export function completionStreak(times: ArrayLike<number>, now: number): number {
  const today = toDateStr(now);
  // The wanted day as its local midnights: a tick is placed by two comparisons, and a calendar day
  // is worked out once per day of the run rather than once per tick.
  let want = today;
  let start = fromDateStr(want).getTime();
  let end = fromDateStr(addDays(want, 1)).getTime();
  let streak = 0;
  // Newest first, stopping at the first gap: only the run's own days are ever looked at.
  for (let i = times.length - 1; i >= 0; i--) {
    const tick = times[i]!;
    if (tick >= end) continue;
    if (tick < start) {
      // Today without a tick yet: the run may still end yesterday.
      if (streak > 0 || want !== today) break;
      want = addDays(today, -1);
      start = fromDateStr(want).getTime();
      if (tick < start) break;
    }
    streak += 1;
    want = addDays(want, -1);
    end = start;
    start = fromDateStr(want).getTime();
  }
  return streak;
}

interface Entry {
  readonly id: string;
  readonly kind?: 'account';
  readonly icon: AchievementIcon;
  readonly title: string;
  readonly description: string;
  /** How far along, before the limit at 1. */
  readonly progress: number;
  readonly earned: boolean;
  readonly earnedAt?: number | null;
}

/** An entry earned by reaching a count of a sorted collection: the n-th one's time is the moment. */
function counted(times: ArrayLike<number>, n: number, progress = (count: number) => count / n): Pick<Entry, 'progress' | 'earned' | 'earnedAt'> {
  const earned = times.length >= n;
  return { earned, earnedAt: earned ? (times[n - 1] ?? null) : null, progress: progress(times.length) };
}

const once = (count: number) => Math.min(1, count);
/** Times in order, as numbers sort fastest. */
const sorted = (times: readonly number[]) => Float64Array.from(times).sort();

/** The achievements in their catalogue order, each earned or with how far along it is. */
export function computeAchievements(state: XpState, context: AchievementContext, now: number = Date.now()): Achievement[] {
  const view = accountWide(state);
  const readers = celebrateReaders();

  const done = new Float64Array(view.tasks.size);
  let count = 0;
  let dated = 0;
  for (const task of view.tasks.values()) {
    if (task.deleted) continue;
    if (task.due) dated += 1;
    if (isEarnedCompletion(task)) done[count++] = task.completedAt!;
  }
  const completions = done.subarray(0, count).sort();
  const streak = completionStreak(completions, now);

  let focusMinutes = 0;
  for (const s of view.focusSessions.values()) if (!s.deleted && s.kind === 'focus') focusMinutes += Math.round((s.endedAt - s.startedAt) / 60_000);

  const habits = [...view.habits.values()].filter((h) => !h.deleted);
  const habitTimes = sorted(habits.map((h) => h.createdAt));
  const logIndex = habitLogIndex(view.habitLogs);
  let habitStreak = 0;
  for (const habit of habits) {
    const stats = habitStats(habit, logsOf(logIndex, habit.id), now, 0);
    if (stats.streakUnit === 'days') habitStreak = Math.max(habitStreak, stats.bestStreak);
  }

  const resolutions = sorted([...view.goals.values()].filter((g) => !g.deleted).map((g) => g.createdAt));
  const finished = sorted(readers.finishedGoals(view.goals, view.tasks).map((f) => f.at));
  const items = bucketItems(view.lists.values(), { accountWide: true });
  const bucketAdded = sorted([...items.open, ...items.done].map((l) => l.createdAt));
  const tickedOff = sorted(items.done.map((l) => l.bucketDoneAt!));

  const start = accountStart(context.user);
  const years = accountYears(context.user, now);
  const age = start === null ? 0 : (now - start) / YEAR_MS;
  const at = (n: number, count: number) => ({ earned: count >= n, progress: count / n });
  const flag = (on: boolean) => ({ earned: on, progress: on ? 1 : 0 });

  const entries: Entry[] = [
    { id: 'first-task', icon: 'tasks', title: t('achievements.firstTick'), description: t('achievements.completedYourFirstTask'), ...counted(completions, 1, once) },
    { id: 'tasks-100', icon: 'tasks', title: t('achievements.century'), description: t('achievements.completed100Tasks'), ...counted(completions, 100) },
    { id: 'tasks-1000', icon: 'tasks', title: t('achievements.thousand'), description: t('achievements.completed1000Tasks'), ...counted(completions, 1000) },
    { id: 'streak-7', icon: 'streak', title: t('achievements.oneWeek'), description: t('achievements.aTaskEveryDayFor7Days'), ...at(7, streak) },
    { id: 'year-1', kind: 'account', icon: 'calendar', title: t('achievements.oneYear'), description: t('achievements.aYearWithQuorvane'), earned: years >= 1, progress: age },
    { id: 'year-3', kind: 'account', icon: 'calendar', title: t('achievements.threeYears'), description: t('achievements.threeYearsWithQuorvane'), earned: years >= 3, progress: age / 3 },
    { id: 'streak-30', icon: 'streak', title: t('achievements.oneMonth'), description: t('achievements.aTaskEveryDayFor30Days'), ...at(30, streak) },
    { id: 'habit-first', icon: 'habit', title: t('achievements.creatureOfHabit'), description: t('achievements.createdYourFirstHabit'), ...counted(habitTimes, 1, once) },
    { id: 'habit-30', icon: 'habit', title: t('achievements.thirtyInARow'), description: t('achievements.aDailyHabit30DaysStraight'), ...at(30, habitStreak) },
    { id: 'focus-10h', icon: 'focus', title: t('achievements.deepWork'), description: t('achievements.tenHoursOfFocus'), ...at(600, focusMinutes) },
    { id: 'focus-100h', icon: 'focus', title: t('achievements.flowState'), description: t('achievements.hundredHoursOfFocus'), ...at(6000, focusMinutes) },
    { id: 'strict', icon: 'shield', title: t('achievements.vault'), description: t('achievements.turnedOnStrictEncryption'), ...flag(context.strictEncryption) },
    { id: 'import', icon: 'import', title: t('achievements.freshStart'), description: t('achievements.broughtYourTasksOver'), ...flag(!!context.importedFrom) },
    { id: 'planner', icon: 'calendar', title: t('achievements.planner'), description: t('achievements.scheduled50Tasks'), ...at(50, dated) },
    { id: 'resolution-set', icon: 'resolution', title: t('achievements.bigPlans'), description: t('achievements.setYourFirstResolution'), ...counted(resolutions, 1, once) },
    { id: 'resolution-1', icon: 'resolution', title: t('achievements.resolved'), description: t('achievements.finishedAResolution'), ...counted(finished, 1, once) },
    { id: 'resolution-5', icon: 'resolution', title: t('achievements.asGoodAsYourWord'), description: t('achievements.finishedFiveResolutions'), ...counted(finished, 5) },
    { id: 'bucket-first', icon: 'bucket', title: t('achievements.dreamer'), description: t('achievements.putSomethingOnYourBucketList'), ...counted(bucketAdded, 1, once) },
    { id: 'bucket-1', icon: 'bucket', title: t('achievements.beenThereDoneThat'), description: t('achievements.tickedOffSomething'), ...counted(tickedOff, 1, once) },
    { id: 'bucket-5', icon: 'bucket', title: t('achievements.livingTheList'), description: t('achievements.tickedOffFiveThings'), ...counted(tickedOff, 5) },
  ];
  return entries.map((e) => ({
    id: e.id,
    kind: e.kind ?? 'activity',
    icon: e.icon,
    title: e.title,
    description: e.description,
    earned: e.earned,
    earnedAt: e.earnedAt ?? null,
    progress: Math.min(1, Math.max(0, e.progress)),
  }));
}
