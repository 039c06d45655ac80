import { t } from '../i18n';
import { addDays, bucketItems, fromDateStr, isEarnedCompletion, toDateStr, type FocusSession, type Goal, type Habit, type HabitLog, type List, type Task } from '../model';
import { accountWide } from '../store';
import { celebrateReaders } from './readers';

/** Experience points per thing finished. */
export const XP_RULES = {
  task: 10,
  onTime: 5,
  habitDay: 5,
  focusPer5Min: 1,
  resolution: 150,
  bucket: 100,
} as const;

export const MAX_LEVEL = 99;

const FIVE_MINUTES_MS = 300_000;

/** The titles by the level they start at, lowest first. */
const LEVEL_TITLES: readonly (readonly [number, string])[] = [
  [1, 'xp.newcomer'],
  [3, 'xp.starter'],
  [5, 'xp.regular'],
  [8, 'xp.organiser'],
  [12, 'achievements.planner'],
  [16, 'xp.achiever'],
  [20, 'xp.finisher'],
  [25, 'xp.expert'],
  [30, 'xp.master'],
  [40, 'xp.grandmaster'],
  [50, 'xp.legend'],
];

function clampLevel(level: number): number {
  const whole = Math.trunc(level);
  return Number.isFinite(whole) ? Math.min(MAX_LEVEL, Math.max(1, whole)) : 1;
}

/** The XP at which a level starts: 50 for each level below it, summed over the steps (0, 50, 150, 300 …). */
export function xpForLevel(level: number): number {
  const l = clampLevel(level);
  return (50 * (l - 1) * l) / 2;
}

/** The highest level whose threshold the XP reach. */
export function levelForXp(xp: number): number {
  let level = 1;
  while (level < MAX_LEVEL && xp >= xpForLevel(level + 1)) level += 1;
  return level;
}

/** The title of the highest step not above the level. */
export function levelTitle(level: number): string {
  let key = LEVEL_TITLES[0]![1];
  for (const [from, title] of LEVEL_TITLES) if (level >= from) key = title;
  return t(key);
}

/** The XP of one focus session: a point per whole five minutes of a completed, live focus session. */
export function xpForFocusSession(session: Pick<FocusSession, 'deleted' | 'kind' | 'completed' | 'startedAt' | 'endedAt'>): number {
  if (session.deleted || session.kind !== 'focus' || !session.completed) return 0;
  const spans = Math.floor((session.endedAt - session.startedAt) / FIVE_MINUTES_MS);
  return Math.max(0, spans) * XP_RULES.focusPer5Min;
}

/** The XP of one completed task: its tick, and more when it was done on or before its due date. */
export function xpForTask(task: Pick<Task, 'due' | 'completedAt'>): number {
  const onTime = task.due != null && task.completedAt != null && toDateStr(task.completedAt) <= task.due.date;
  return XP_RULES.task + (onTime ? XP_RULES.onTime : 0);
}

/** What a period earned: its completed tasks, its habit days with a check-in and its focus sessions. */
export function xpEarned(
  completed: readonly Pick<Task, 'due' | 'completedAt'>[],
  habitDays: number,
  sessions: readonly Pick<FocusSession, 'deleted' | 'kind' | 'completed' | 'startedAt' | 'endedAt'>[],
): number {
  let xp = habitDays * XP_RULES.habitDay;
  for (const task of completed) xp += xpForTask(task);
  for (const session of sessions) xp += xpForFocusSession(session);
  return xp;
}

/** The collections experience and achievements are worked out from. */
export interface XpState {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  readonly habits: ReadonlyMap<string, Habit>;
  readonly habitLogs: ReadonlyMap<string, HabitLog>;
  readonly focusSessions: ReadonlyMap<string, FocusSession>;
  readonly goals: ReadonlyMap<string, Goal>;
}

export interface XpBreakdown {
  readonly tasks: number;
  readonly habits: number;
  readonly focus: number;
  readonly resolutions: number;
  readonly bucket: number;
}

export interface XpProgress {
  readonly xp: number;
  readonly level: number;
  readonly title: string;
  readonly levelXp: number;
  readonly levelSpan: number;
  readonly progress: number;
  readonly today: number;
  readonly startLevel: number;
  readonly breakdown: XpBreakdown;
}

/** The level fields of an XP total. */
export function xpLevel(xp: number): Pick<XpProgress, 'level' | 'title' | 'levelXp' | 'levelSpan' | 'progress'> {
  const level = levelForXp(xp);
  const levelXp = xp - xpForLevel(level);
  const levelSpan = level >= MAX_LEVEL ? 0 : xpForLevel(level + 1) - xpForLevel(level);
  return { level, title: levelTitle(level), levelXp, levelSpan, progress: levelSpan === 0 ? 1 : levelXp / levelSpan };
}

/**
 * Everything earned so far, from the records as the account sees them: device-only lists and
 * the focus on their tasks earn nothing, so every device of the account shows the same level.
 */
export function computeXp(state: XpState, now: number = Date.now()): XpProgress {
  const view = accountWide(state);
  const today = toDateStr(now);
  // Today as instants, so that most records need no calendar day of their own.
  const dayStart = fromDateStr(today).getTime();
  const dayEnd = fromDateStr(addDays(today, 1)).getTime();
  const isToday = (at: number) => at >= dayStart && at < dayEnd;
  let todayXp = 0;

  let tasks = 0;
  for (const task of view.tasks.values()) {
    if (task.deleted || !isEarnedCompletion(task)) continue;
    const xp = xpForTask(task);
    tasks += xp;
    if (isToday(task.completedAt!)) todayXp += xp;
  }

  // One check-in a day per habit counts, however many logs that day holds.
  const pairs = new Set<string>();
  for (const log of view.habitLogs.values()) {
    if (log.deleted || !(log.count >= 1)) continue;
    const habit = view.habits.get(log.habitId);
    if (!habit || habit.deleted) continue;
    const key = `${log.habitId}\u0000${log.date}`;
    if (pairs.has(key)) continue;
    pairs.add(key);
    if (log.date === today) todayXp += XP_RULES.habitDay;
  }
  const habits = pairs.size * XP_RULES.habitDay;

  let focus = 0;
  for (const session of view.focusSessions.values()) {
    const xp = xpForFocusSession(session);
    focus += xp;
    if (xp > 0 && isToday(session.endedAt)) todayXp += xp;
  }

  let resolutions = 0;
  for (const { at } of celebrateReaders().finishedGoals(view.goals, view.tasks)) {
    resolutions += XP_RULES.resolution;
    if (isToday(at)) todayXp += XP_RULES.resolution;
  }

  let bucket = 0;
  for (const item of bucketItems(view.lists.values(), { accountWide: true }).done) {
    bucket += XP_RULES.bucket;
    if (isToday(item.bucketDoneAt!)) todayXp += XP_RULES.bucket;
  }

  const xp = tasks + habits + focus + resolutions + bucket;
  return { xp, ...xpLevel(xp), today: todayXp, startLevel: levelForXp(xp - todayXp), breakdown: { tasks, habits, focus, resolutions, bucket } };
}

export type Levels = Pick<XpProgress, 'level' | 'startLevel'>;

let remembered: { keys: readonly unknown[]; levels: Levels } | null = null;

/**
 * The level and the level at the start of today, worked out again only when one of the six
 * collections it reads was replaced or the day changed.
 */
export function levelsOf(state: XpState, now: number = Date.now()): Levels {
  const keys = [state.tasks, state.lists, state.habits, state.habitLogs, state.focusSessions, state.goals, toDateStr(now)];
  if (remembered && remembered.keys.every((k, i) => k === keys[i])) return remembered.levels;
  const { level, startLevel } = computeXp(state, now);
  remembered = { keys, levels: { level, startLevel } };
  return remembered.levels;
}

/** The level, worked out again only when one of the collections it reads was replaced. */
export function levelOf(state: XpState): number {
  return levelsOf(state).level;
}

/** Levels at which the Today page's done picture changes. */
export const SCENE_UNLOCK_LEVELS: readonly number[] = [5, 10, 15, 20, 25, 30, 40, 50];

/** App icons earned by level, with the key of their name. */
const ICON_LEVELS: ReadonlyMap<number, string> = new Map([
  [20, 'levelCard.iconRuby'],
  [30, 'levelCard.iconAmethyst'],
  [50, 'levelCard.iconDiamond'],
]);

/** What the next level with a reward brings, or null when none is left. */
export function nextLevelReward(level: number): string | null {
  const rewards = [...new Set([...SCENE_UNLOCK_LEVELS, ...ICON_LEVELS.keys()])].sort((a, b) => a - b);
  const next = rewards.find((l) => l > level);
  if (next === undefined) return null;
  const icon = ICON_LEVELS.get(next);
  const picture = SCENE_UNLOCK_LEVELS.includes(next);
  if (icon && picture) return t('levelCard.nextBoth', { level: next, name: t(icon) });
  if (icon) return t('levelCard.nextIcon', { level: next, name: t(icon) });
  return t('levelCard.nextPicture', { level: next });
}
