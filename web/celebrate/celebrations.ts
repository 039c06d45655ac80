// What a finished resolution or ticked-off bucket-list item is celebrated with, and which of them
// are due: worked out from the records alone, so every device agrees.
import { t } from '../i18n';
import { CARD_SITE, GOLD_ON_TODAY_DAYS, bucketItems, bucketSteps, daysBetween, formatDateShort, formatDayMonth, formatDayMonthLong, toDateStr, type Goal, type List, type Task } from '../model';
import { validCountdownImage, type ImageRef } from '../sharing';
import { celebrateReaders, type GoalFinished, type TaskMap } from './readers';
import { XP_RULES } from './xp';

/** A finish older than this is no longer celebrated. */
export const CELEBRATE_WITHIN_DAYS = 14;
export const FINISHED_GOLD = '#fbbf24';
/** The card's sky, from its top-left light to its dark foot. */
export const CELEBRATION_SKY = ['#1e40af', '#1d4ed8', '#172554'] as const;
export const GOAL_CARD_SIZES = { feed: { width: 1080, height: 1350 }, story: { width: 1080, height: 1920 } } as const;
export const FINISHED_CARD_SIZE = { width: 1080, height: 1350 } as const;
/** The host name printed on the share cards. */
const DAY_MS = 86_400_000;

export type CardShape = keyof typeof GOAL_CARD_SIZES;

export interface CelebrationStat {
  readonly value: string;
  readonly label: string;
}

/** What a share picture draws. */
export interface GoalCard {
  readonly eyebrow: string;
  readonly cheer: string;
  readonly icon: string;
  readonly title: string;
  readonly amount: string;
  readonly timing: string;
  readonly quote: string | null;
  readonly stats: readonly CelebrationStat[];
  readonly footer: string;
  readonly site: string;
}

/** The numbers of a resolution's finish. */
export interface GoalFinish {
  readonly goal: Goal;
  readonly at: number;
  readonly date: string;
  readonly start: string;
  readonly weeks: number;
  readonly milestones: number;
  readonly timing: string;
  readonly amount: string;
  readonly stats: readonly CelebrationStat[];
  readonly span: string;
}

/** What the celebration dialog shows. */
export interface Celebration {
  readonly kind: 'goal' | 'bucket';
  readonly id: string;
  readonly at: number;
  readonly icon: string;
  readonly title: string;
  readonly eyebrow: string;
  readonly line: string;
  readonly quote: string | null;
  readonly stats: readonly CelebrationStat[];
  readonly xp: number;
  readonly span: string;
  readonly photo: ImageRef | null;
  readonly card: GoalCard;
  readonly shareTitle: string;
  readonly shareHint: string;
  /** The bucket-list item a resolution worked towards, while it is open. */
  readonly towards: { readonly id: string; readonly title: string } | null;
  fileName(shape: CardShape): string;
}

function timingOf(date: string, end: string): string {
  const left = daysBetween(date, end);
  if (left >= 14) return t('celebrate.weeksEarly', { count: Math.round(left / 7) });
  if (left >= 1) return t('celebrate.daysEarly', { count: left });
  if (left === 0) return t('celebrate.onTime');
  return t('celebrate.finishedOn', { date: formatDayMonthLong(date) });
}

const xpStat = (xp: number): CelebrationStat => ({ value: `+${xp}`, label: t('celebrate.xp') });

/** The finish of a resolution: how long it took, how it ended against its end date, and its stats. */
export function goalFinish(goal: Goal, tasks: Iterable<Task>, at: number): GoalFinish {
  const readers = celebrateReaders();
  const date = toDateStr(at);
  const start = goal.startDate <= date ? goal.startDate : toDateStr(goal.createdAt);
  const weeks = Math.max(1, Math.round((daysBetween(start, date) + 1) / 7));
  let milestones = 0;
  for (const task of tasks) if (task.goalId === goal.id && task.status === 'done' && !task.deleted) milestones += 1;
  const justDo = readers.isJustDo(goal);
  const stats: CelebrationStat[] = [{ value: String(weeks), label: t('celebrate.weeks', { count: weeks }) }];
  if (justDo) {
    const steps = (Array.isArray(goal.steps) ? goal.steps : []).filter((s) => s.done === true).length;
    stats.push({ value: String(steps), label: t('celebrate.steps', { count: steps }) });
  } else if (milestones > 0) {
    stats.push({ value: String(milestones), label: t('celebrate.milestones', { count: milestones }) });
  }
  stats.push(xpStat(XP_RULES.resolution));
  return {
    goal,
    at,
    date,
    start,
    weeks,
    milestones,
    timing: timingOf(date, goal.endDate),
    amount: justDo ? '' : readers.formatGoalAmount(goal.target, goal.unit),
    stats,
    span: t('celebrate.span', { start: formatDateShort(start, at), end: formatDateShort(date, at) }),
  };
}

const joinLine = (...parts: string[]) => parts.filter((p) => p !== '').join(' · ');
const trimmed = (text: unknown) => (typeof text === 'string' && text.trim() !== '' ? text.trim() : null);

function card(fields: Pick<GoalCard, 'eyebrow' | 'icon' | 'title' | 'amount' | 'timing' | 'quote'>, stats: readonly CelebrationStat[]): GoalCard {
  return { ...fields, cheer: t('celebrate.cardCheer'), stats: stats.slice(0, 2), footer: t('card.madeWith'), site: CARD_SITE };
}

const fileName = (stem: string, date: string) => (shape: CardShape) => `quorvane-${stem}-${date}${shape === 'story' ? '-story' : ''}.jpg`;

/** The celebration of a finished resolution. */
export function goalCelebration(finish: GoalFinish, lists: ReadonlyMap<string, List> = new Map()): Celebration {
  const { goal } = finish;
  const icon = goal.icon || '🎯';
  const quote = trimmed(goal.finishNote);
  const item = goal.bucketId ? lists.get(goal.bucketId) : undefined;
  const towards = item && !item.deleted && !item.archived && item.bucket === true && item.bucketDoneAt == null ? { id: item.id, title: item.name } : null;
  return {
    kind: 'goal',
    id: goal.id,
    at: finish.at,
    icon,
    title: goal.title,
    eyebrow: t('celebrate.eyebrow'),
    line: joinLine(finish.amount, finish.timing),
    quote,
    stats: finish.stats,
    xp: XP_RULES.resolution,
    span: finish.span,
    photo: validCountdownImage(goal.photo) ? goal.photo : null,
    card: card(
      { eyebrow: t('celebrate.cardEyebrow', { year: finish.date.slice(0, 4) }), icon, title: goal.title, amount: finish.amount, timing: finish.timing, quote },
      finish.stats.filter((s) => s.label !== t('celebrate.xp')),
    ),
    shareTitle: t('celebrate.cardTitle'),
    shareHint: t('card.hint'),
    towards,
    fileName: fileName('resolution', finish.date),
  };
}

/** How long an item was on the list, from its creation to its tick-off, in the largest fitting unit. */
export function timeOnList(createdAt: number, doneAt: number): CelebrationStat {
  const d = Math.max(1, daysBetween(toDateStr(createdAt), toDateStr(doneAt)));
  const [count, key] =
    d >= 730
      ? [Math.floor(d / 365), 'celebrate.yearsOnList']
      : d >= 61
        ? [Math.round(d / 30.44), 'celebrate.monthsOnList']
        : d >= 14
          ? [Math.round(d / 7), 'celebrate.weeksOnList']
          : [d, 'celebrate.daysOnList'];
  return { value: String(count), label: t(key, { count }) };
}

/** The celebration of a ticked-off bucket-list item; null while it is not ticked off. */
export function bucketCelebration(item: List, tasks: Iterable<Task>): Celebration | null {
  const at = item.bucketDoneAt;
  if (typeof at !== 'number' || !Number.isFinite(at)) return null;
  const date = toDateStr(at);
  const steps = bucketSteps(item, tasks);
  const stats: CelebrationStat[] = [];
  if (steps.done > 0) stats.push({ value: String(steps.done), label: t('celebrate.steps', { count: steps.done }) });
  stats.push(timeOnList(item.createdAt, at));
  stats.push(xpStat(XP_RULES.bucket));
  const icon = item.icon || '🌍';
  const quote = trimmed(item.bucketMemory);
  return {
    kind: 'bucket',
    id: item.id,
    at,
    icon,
    title: item.name,
    eyebrow: t('celebrate.bucketEyebrow'),
    line: t('celebrate.tickedOffOn', { date: formatDayMonth(date) }),
    quote,
    stats,
    xp: XP_RULES.bucket,
    span: '',
    photo: validCountdownImage(item.bucketPhoto) ? item.bucketPhoto : null,
    card: card({ eyebrow: t('celebrate.bucketCardEyebrow'), icon, title: item.name, amount: '', timing: t('celebrate.cardTickedOff', { date: formatDayMonthLong(date) }), quote }, stats.slice(0, -1)),
    shareTitle: t('celebrate.cardTitleBucket'),
    shareHint: t('celebrate.cardHintBucket'),
    towards: null,
    fileName: fileName('bucket-list', date),
  };
}

/** A finish is still celebrated from the moment it happened until 14 days on (a day of clock skew allowed). */
function inWindow(at: number, now: number): boolean {
  return at >= now - CELEBRATE_WITHIN_DAYS * DAY_MS && at <= now + DAY_MS;
}

/** The finished resolutions not yet celebrated on any device, oldest first. */
export function celebrationsDue(goals: ReadonlyMap<string, Goal>, tasks: TaskMap, now: number): GoalFinished[] {
  return celebrateReaders()
    .finishedGoals(goals, tasks)
    .filter((f) => f.goal.celebratedAt == null && inWindow(f.at, now));
}

/** The ticked-off bucket-list items not yet celebrated on any device, oldest first. */
export function bucketCelebrationsDue(lists: ReadonlyMap<string, List>, now: number): List[] {
  return bucketItems(lists.values())
    .done.filter((item) => item.bucketCelebratedAt == null && inWindow(item.bucketDoneAt!, now))
    .sort((a, b) => a.bucketDoneAt! - b.bucketDoneAt!);
}

/** The resolutions finished within the last week (unless taken off Today), newest first. */
export function recentlyFinished(goals: ReadonlyMap<string, Goal>, tasks: TaskMap, now: number): GoalFinished[] {
  const today = toDateStr(now);
  return celebrateReaders()
    .finishedGoals(goals, tasks)
    .filter((f) => f.goal.showAllWeek !== false && daysBetween(toDateStr(f.at), today) < GOLD_ON_TODAY_DAYS)
    .reverse();
}

/** The resolutions finished in a year (local time), newest first. */
export function finishedInYear(goals: ReadonlyMap<string, Goal>, tasks: TaskMap, year: number): GoalFinished[] {
  return celebrateReaders()
    .finishedGoals(goals, tasks)
    .filter((f) => new Date(f.at).getFullYear() === year)
    .reverse();
}

/** The trophy app icon comes with the first finished resolution: its celebration offers it. */
export function offersTrophyIcon(celebration: Pick<Celebration, 'kind'>, resolutionsFinished: number | undefined): boolean {
  return celebration.kind === 'goal' && resolutionsFinished === 1;
}
