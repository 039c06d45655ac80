// The year in review: a year's numbers, its headline and its story, computed on demand from the
// store's state. Offered around the turn of the year.
import { formatNumber, t } from '../i18n';
import {
  MONTH_LONG,
  addDays,
  bucketDoneInYear,
  dayNotesBetween,
  daysBetween,
  focusSessionMinutes,
  fromDateStr,
  formatDayMonth,
  habitCountsOn,
  indexHabitLogs,
  isDeviceOnlyList,
  isEarnedCompletion,
  isHabitDoneOn,
  isHabitDue,
  listWithAnd,
  toDateStr,
  todayStr,
  dayNumberOf,
  weekdayOfNumber,
  yearOf,
  yearReviewAvailable,
  yearReviewYear,
  type DayNote,
  type Habit,
  type HabitLog,
  type Settings,
  type Task,
} from '../model';
import { accountWide } from '../store';
import { focusLength, settingsOf, type ReviewState } from './compute';
import { dayIndex, hourOn } from './dayIndex';
import { sortByKey } from './keyedSort';
import { reviewReaders, type YearGoal } from './readers';
import { firstActivityDate } from './stats';

export const YEAR_REVIEW_NUDGE_AFTER_DAYS = 30;
const DAY_MS = 86_400_000;
const TOP = 3;
const MIN_TIME_OF_DAY = 20;
const MIN_HABIT_DUE = 4;
/** The colour of the Inbox and of a list that is gone. */
export const NO_LIST_COLOR = '#64748b';
export const DEFAULT_BUCKET_ICON = '🌍';

export type TimeOfDayKind = 'morning' | 'daytime' | 'evening' | 'night';

/** Hour of completion below `below` puts it in the class; the last class takes the rest. */
export const TIME_OF_DAY: readonly { readonly kind: TimeOfDayKind; readonly below: number; readonly label: string; readonly sentence: string }[] = [
  { kind: 'morning', below: 9, label: 'yearReview.earlyBird', sentence: 'yearReview.tickedBefore9am' },
  { kind: 'daytime', below: 17, label: 'yearReview.nineToFiver', sentence: 'yearReview.tickedWorkingDay' },
  { kind: 'evening', below: 21, label: 'yearReview.eveningFinisher', sentence: 'yearReview.ticked5to9pm' },
  { kind: 'night', below: 24, label: 'yearReview.nightOwl', sentence: 'yearReview.tickedAfter9pm' },
];

// The order a kind is chosen in, each with the share it needs.
const KIND_THRESHOLDS: readonly (readonly [TimeOfDayKind, number])[] = [
  ['night', 0.35],
  ['morning', 0.35],
  ['evening', 0.4],
  ['daytime', 0.6],
];

export interface YearBucketItem {
  readonly id: string;
  readonly name: string;
  readonly icon: string;
  readonly color: string;
  readonly doneAt: number;
  readonly memory: string | null;
}

export interface YearReview {
  readonly year: number;
  readonly from: string;
  readonly to: string;
  readonly inProgress: boolean;
  readonly tasks: {
    readonly completed: number;
    readonly created: number;
    readonly onTime: number;
    readonly onTimeRate: number;
    readonly subtasksDone: number;
    readonly openAtEnd: number;
    readonly targetsHit: number;
    readonly dropped: number;
    readonly postponements: number;
  };
  readonly bestDay: { readonly date: string; readonly completed: number } | null;
  readonly busiestMonth: { readonly month: number; readonly completed: number } | null;
  readonly busiestWeekday: { readonly weekday: number; readonly completed: number } | null;
  readonly longestStreak: { readonly days: number; readonly from: string; readonly to: string } | null;
  readonly mostCommonTask: { readonly title: string; readonly times: number } | null;
  readonly longestTask: { readonly task: Task; readonly days: number } | null;
  readonly oldestOpen: { readonly task: Task; readonly days: number } | null;
  readonly topLists: readonly { readonly name: string; readonly color: string; readonly completed: number }[];
  readonly topTags: readonly { readonly tag: string; readonly completed: number }[];
  readonly focus: { readonly minutes: number; readonly sessions: number; readonly longestMinutes: number; readonly bestDay: { readonly date: string; readonly minutes: number } | null };
  readonly habits: {
    readonly checkIns: number;
    readonly tracked: number;
    readonly best: { readonly habit: Habit; readonly done: number; readonly due: number; readonly rate: number } | null;
    readonly longestStreak: { readonly habit: Habit; readonly days: number } | null;
  };
  readonly goals: readonly YearGoal[];
  readonly bucket: readonly YearBucketItem[];
  readonly lines: readonly DayNote[];
  readonly xpEarned: number;
  /** Null while the levels are not linked in. */
  readonly level: number | null;
  readonly levelTitle: string | null;
  readonly timeOfDay: { readonly morning: number; readonly daytime: number; readonly evening: number; readonly night: number; readonly label: string | null; readonly kind: TimeOfDayKind | null };
  readonly headline: string;
  readonly highlights: readonly string[];
}

const thisYear = (now: number) => yearOf(todayStr(now));

export { yearReviewAvailable, yearReviewYear };

/** The review page's nudge: a year is offered and the app has been in use for a month. */
export function yearReviewNudge(firstUse: number, now: number): boolean {
  return yearReviewYear(now) !== null && firstUse > 0 && now - firstUse >= YEAR_REVIEW_NUDGE_AFTER_DAYS * DAY_MS;
}

/**
 * The year the page looks ahead to from the shown one: the next year, offered only below the year
 * being offered and while that next year has not already gone by.
 */
export function yearReviewNextYear(shown: number, now: number): number | null {
  return shown === yearReviewYear(now) && shown + 1 >= thisYear(now) ? shown + 1 : null;
}

/** The years that can be paged through, oldest first, ending at the offered year (else this one). */
export function yearReviewYears(state: Pick<ReviewState, 'tasks'>, now: number): number[] {
  const last = yearReviewYear(now) ?? thisYear(now);
  const first = Math.min(last, yearOf(firstActivityDate(state, now)));
  const out: number[] = [];
  for (let y = first; y <= last; y++) out.push(y);
  return out;
}

function bump<K>(counts: Map<K, number>, key: K, by = 1): void {
  counts.set(key, (counts.get(key) ?? 0) + by);
}

/** The key with the highest count; ties go to the one `earlier` puts first. */
function topOf<K>(counts: ReadonlyMap<K, number>, earlier: (a: K, b: K) => boolean): [K, number] | null {
  let best: [K, number] | null = null;
  for (const [key, count] of counts) if (!best || count > best[1] || (count === best[1] && earlier(key, best[0]))) best = [key, count];
  return best;
}

function firstMax(counts: ArrayLike<number>): number {
  let at = 0;
  for (let i = 1; i < counts.length; i++) if (counts[i]! > counts[at]!) at = i;
  return at;
}

/** The longest run of consecutive days with a count; the first of equal runs wins. */
function longestRun(perDay: ArrayLike<number>, dayText: readonly string[]): { days: number; from: string; to: string } | null {
  let best: { days: number; from: string; to: string } | null = null;
  let start = -1;
  for (let i = 0; i < perDay.length; i++) {
    if (perDay[i] === 0) {
      start = -1;
      continue;
    }
    if (start < 0) start = i;
    const length = i - start + 1;
    if (!best || length > best.days) best = { days: length, from: dayText[start]!, to: dayText[i]! };
  }
  return best;
}

function sortedTop<K>(counts: ReadonlyMap<K, number>, n: number): [K, number][] {
  // A stable sort keeps first-seen order among equals.
  return [...counts].sort((a, b) => b[1] - a[1]).slice(0, n);
}

function habitYear(habits: Iterable<Habit>, logs: Iterable<HabitLog>, from: string, end: string, skipsPause: boolean, away: Settings['awayPeriods']) {
  const index = indexHabitLogs([...logs].filter((l) => l.date >= from && l.date <= end));
  let checkIns = 0;
  let tracked = 0;
  let habitDays = 0;
  let best: YearReview['habits']['best'] = null;
  let longest: YearReview['habits']['longestStreak'] = null;
  for (const habit of habits) {
    if (habit.deleted) continue;
    tracked++;
    const dayLogs = index.get(habit.id) ?? new Map<string, HabitLog>();
    const created = toDateStr(habit.createdAt);
    let due = 0;
    let done = 0;
    let run = 0;
    let longestRunDays = 0;
    for (let day = created > from ? created : from; day <= end; day = addDays(day, 1)) {
      const doneOn = isHabitDoneOn(habit, dayLogs, day);
      if (doneOn) {
        checkIns++;
        habitDays++;
      }
      const isDue = isHabitDue(habit, day) && (!skipsPause || habitCountsOn(habit, dayLogs, day, { away, skipsPause }));
      if (!isDue) continue;
      due++;
      if (doneOn) {
        done++;
        run++;
        longestRunDays = Math.max(longestRunDays, run);
      } else run = 0;
    }
    if (due >= MIN_HABIT_DUE) {
      const rate = done / due;
      if (!best || rate > best.rate) best = { habit, done, due, rate };
    }
    if (longestRunDays >= 2 && (!longest || longestRunDays > longest.days)) longest = { habit, days: longestRunDays };
  }
  return { checkIns, tracked, best, longestStreak: longest, habitDays };
}

function timeOfDayOf(hours: readonly number[], completions: number): YearReview['timeOfDay'] {
  const share = (i: number) => (completions > 0 ? hours[i]! / completions : 0);
  const shares = { morning: share(0), daytime: share(1), evening: share(2), night: share(3) };
  let kind: TimeOfDayKind | null = null;
  if (completions >= MIN_TIME_OF_DAY) kind = KIND_THRESHOLDS.find(([k, min]) => shares[k] >= min)?.[0] ?? null;
  const entry = TIME_OF_DAY.find((c) => c.kind === kind);
  return { ...shares, kind, label: entry ? t(entry.label) : null };
}

/** The year text of the headline and the title line: "{year} so far" while it runs. */
function yearText(review: Pick<YearReview, 'year' | 'inProgress'>): string {
  return review.inProgress ? t('yearReview.soFar', { year: review.year }) : String(review.year);
}

export function yearHeadline(review: Pick<YearReview, 'year' | 'inProgress' | 'tasks' | 'focus' | 'habits' | 'bucket'>, resolutionsDone: number): string {
  const year = yearText(review);
  if (review.tasks.completed === 0 && review.bucket.length === 0) return t('yearReview.freshStart', { year });
  const parts: string[] = [];
  if (review.tasks.completed > 0) parts.push(t('yearReview.partTasksDone', { count: review.tasks.completed, n: formatNumber(review.tasks.completed) }));
  if (review.focus.minutes >= 60) parts.push(t('review.ofFocus', { time: focusLength(review.focus.minutes) }));
  if (review.habits.checkIns > 0) parts.push(t('yearReview.partCheckIns', { count: review.habits.checkIns, n: formatNumber(review.habits.checkIns) }));
  if (resolutionsDone > 0) parts.push(t('yearReview.partResolutions', { count: resolutionsDone }));
  if (review.bucket.length > 0) parts.push(t('yearReview.partBucket', { count: review.bucket.length }));
  return t('yearReview.headline', { year, value: listWithAnd(parts) });
}

function goalSentence(g: YearGoal): string {
  const head = `${g.goal.icon} ${g.goal.title}`;
  if (g.justDo) return g.finished ? t('yearReview.goalJustDoDone', { goal: head }) : t('yearReview.goalJustDo', { goal: head, progress: g.progressText });
  return g.finished
    ? t('yearReview.goalDone', { goal: head, target: g.targetText, unit: g.unitText }).replace(/\s+/g, ' ')
    : t('yearReview.goalProgress', { goal: head, done: g.doneText, target: g.targetText, unit: g.unitText, percent: Math.round(g.fraction * 100) }).replace(/\s+/g, ' ');
}

const quoted = (title: string) => `“${title}”`;

function highlightsOf(r: Omit<YearReview, 'headline' | 'highlights'>): string[] {
  const out: string[] = [];
  if (r.tasks.completed === 0) return out;
  const n = (value: number) => formatNumber(value);
  if (r.busiestMonth && r.busiestMonth.completed >= 5)
    out.push(t('yearReview.busiestMonthWith', { month: MONTH_LONG[r.busiestMonth.month] ?? '', count: r.busiestMonth.completed, n: n(r.busiestMonth.completed) }));
  if (r.busiestWeekday && r.busiestWeekday.completed >= 14)
    out.push(t('yearReview.powerDay', { weekdays: t(`yearReview.weekdaysPlural${r.busiestWeekday.weekday}`), count: r.busiestWeekday.completed, n: n(r.busiestWeekday.completed) }));
  if (r.bestDay && r.bestDay.completed >= 3) out.push(t('yearReview.yourBestSingleDayWasWith', { date: formatDayMonth(r.bestDay.date), count: r.bestDay.completed }));
  if (r.longestStreak && r.longestStreak.days >= 3)
    out.push(t('yearReview.longestStreakDaysInARow', { count: r.longestStreak.days, from: formatDayMonth(r.longestStreak.from), to: formatDayMonth(r.longestStreak.to) }));
  if (r.mostCommonTask) out.push(t('yearReview.mostRepeated', { title: quoted(r.mostCommonTask.title), count: r.mostCommonTask.times }));
  if (r.longestTask && r.longestTask.days >= 7) out.push(t('yearReview.tookLongest', { title: quoted(r.longestTask.task.title.trim()), count: r.longestTask.days }));
  if (r.oldestOpen && r.oldestOpen.days >= 60) out.push(t('yearReview.stillWaitingHasBeenOpenFor', { title: quoted(r.oldestOpen.task.title.trim()), count: r.oldestOpen.days }));
  if (r.tasks.dropped >= 3) out.push(t('yearReview.dropped', { count: r.tasks.dropped, percent: Math.round((r.tasks.completed / (r.tasks.completed + r.tasks.dropped)) * 100) }));
  if (r.tasks.postponements >= 10) out.push(t('yearReview.postponements', { count: r.tasks.postponements, n: n(r.tasks.postponements) }));
  if (r.tasks.targetsHit >= 1) out.push(t('yearReview.targetsHitSentence', { targets: t('yearReview.targetsHit', { count: r.tasks.targetsHit, n: n(r.tasks.targetsHit) }) }));
  if (r.tasks.onTimeRate > 0 && r.tasks.onTime >= 5) out.push(t('yearReview.onTime', { percent: Math.round(r.tasks.onTimeRate * 100), count: r.tasks.onTime, n: n(r.tasks.onTime) }));
  const kind = TIME_OF_DAY.find((c) => c.kind === r.timeOfDay.kind);
  // The sentence names the chosen class's hours, so it gives that class's share: a night owl
  // chosen at 35 % may still have done most in the daytime.
  if (kind) out.push(t(kind.sentence, { label: t(kind.label), percent: Math.round(r.timeOfDay[kind.kind] * 100) }));
  if (r.topLists.length >= 2) out.push(t('yearReview.mostOfTheWorkLivedIn', { lists: listWithAnd(r.topLists.map((l) => l.name)) }));
  if (r.topTags.length >= 1) out.push(t('yearReview.topTagOnFinishedTasks', { tag: r.topTags[0]!.tag, count: r.topTags[0]!.completed }));
  if (r.focus.sessions >= 3) out.push(t('yearReview.focusAcrossSessionsTheLongestRan', { time: focusLength(r.focus.minutes), count: r.focus.sessions, longest: focusLength(r.focus.longestMinutes) }));
  if (r.habits.best) out.push(t('yearReview.mostConsistentHabit', { habit: `${r.habits.best.habit.icon} ${r.habits.best.habit.name}`, percent: Math.round(r.habits.best.rate * 100) }));
  if (r.habits.longestStreak && r.habits.longestStreak.days >= 7)
    out.push(t('yearReview.longestHabitStreakDaysUnbroken', { habit: `${r.habits.longestStreak.habit.icon} ${r.habits.longestStreak.habit.name}`, count: r.habits.longestStreak.days }));
  for (const goal of r.goals) out.push(goalSentence(goal));
  out.push(r.level !== null ? t('yearReview.xpAndLevel', { xp: n(r.xpEarned), level: r.level, levelTitle: r.levelTitle ?? '' }) : t('yearReview.xpOnly', { xp: n(r.xpEarned) }));
  return out;
}

const normalTitle = (title: string) => title.trim().replace(/\s+/g, ' ').toLowerCase();

export function computeYearReview(state: ReviewState, year: number, now: number, skipsPause = false): YearReview {
  const readers = reviewReaders();
  const rules = readers.xpRules;
  const seen = accountWide(state);
  const y = String(year).padStart(4, '0');
  const from = `${y}-01-01`;
  const to = `${y}-12-31`;
  const today = todayStr(now);
  const inProgress = today < to;
  const end = inProgress ? today : to;
  // The year's local midnights, laid out once: with 100,000 tasks, building a date for each
  // instant is most of the work. A completion's day, weekday and hour are read from its place
  // among them, and each day counted by that place.
  const days = dayIndex(from, to);
  const dayText = Array.from({ length: days.length }, (_, i) => addDays(from, i));
  const firstDay = dayNumberOf(year, 1, 1);
  const inYear = (instant: number) => days.at(instant) >= 0;
  const dayOf = (instant: number) => {
    const i = days.at(instant);
    return i >= 0 ? dayText[i]! : toDateStr(instant);
  };
  const afterEnd = fromDateStr(addDays(end, 1)).getTime();

  const perDay = new Uint32Array(days.length);
  const months = new Array<number>(12).fill(0);
  const weekdays = new Array<number>(7).fill(0);
  const hours = [0, 0, 0, 0];
  const titles = new Map<string, number>();
  // Titles repeat (that is what the most common task counts), so each is made a key once.
  const titleKeys = new Map<string, string>();
  const titleShown = new Map<string, string>();
  const listCounts = new Map<string | null, number>();
  const tagCounts = new Map<string, number>();
  let completed = 0;
  let withDue = 0;
  let onTime = 0;
  let subtasksDone = 0;
  let targetsHit = 0;
  let created = 0;
  let dropped = 0;
  let postponements = 0;
  let openAtEnd = 0;
  let xp = 0;
  let longestTask: YearReview['longestTask'] = null;
  let oldestOpen: Task | null = null;
  const completedTasks: Task[] = [];

  for (const task of seen.tasks.values()) {
    if (task.deleted) {
      if (inYear(task.updatedAt)) dropped++;
      continue;
    }
    postponements += task.postponeCount || 0;
    if (inYear(task.createdAt)) created++;
    if (task.status !== 'done') {
      if (task.createdAt < afterEnd) {
        openAtEnd++;
        if (!oldestOpen || task.createdAt < oldestOpen.createdAt) oldestOpen = task;
      }
    }
    if (!isEarnedCompletion(task) || !inYear(task.completedAt!)) continue;
    completedTasks.push(task);
  }
  // Completion order makes "first seen" and "first of equals" mean the earliest.
  for (const task of sortByKey(completedTasks, (t) => t.completedAt!)) {
    completed++;
    const completedAt = task.completedAt!;
    const dayAt = days.at(completedAt);
    const day = dayText[dayAt]!;
    perDay[dayAt]!++;
    months[Number(day.slice(5, 7)) - 1]!++;
    weekdays[weekdayOfNumber(firstDay + dayAt)]!++;
    const hour = hourOn(days, dayAt, completedAt);
    hours[TIME_OF_DAY.findIndex((c) => hour < c.below)]!++;
    xp += rules.task;
    if (task.due) {
      withDue++;
      if (day <= task.due.date) {
        onTime++;
        xp += rules.onTime;
      }
    }
    for (const sub of task.subtasks) if (sub.done) subtasksDone++;
    if ((task.target ?? 0) > 0) targetsHit++;
    let key = titleKeys.get(task.title);
    if (key === undefined) {
      key = normalTitle(task.title);
      titleKeys.set(task.title, key);
    }
    if (key !== '') {
      bump(titles, key);
      if (!titleShown.has(key)) titleShown.set(key, task.title.trim().replace(/\s+/g, ' '));
    }
    bump(listCounts, task.listId);
    for (const tag of task.tags) bump(tagCounts, tag);
    const madeOn = days.at(task.createdAt);
    const took = task.recurrence ? 0 : madeOn >= 0 ? dayAt - madeOn : daysBetween(toDateStr(task.createdAt), day);
    if (took >= 1 && (!longestTask || took > longestTask.days)) longestTask = { task, days: took };
  }

  const bestAt = firstMax(perDay);
  const common = topOf(titles, (a, b) => a < b);
  const topLists = sortedTop(listCounts, TOP).map(([id, count]) => {
    const list = id ? seen.lists.get(id) : undefined;
    if (id === null) return { name: t('common.inbox'), color: NO_LIST_COLOR, completed: count };
    if (!list || list.deleted) return { name: t('stats.deletedList'), color: NO_LIST_COLOR, completed: count };
    return { name: list.name, color: list.color, completed: count };
  });

  let focusMinutes = 0;
  let sessions = 0;
  let longestMinutes = 0;
  const focusPerDay = new Map<string, number>();
  for (const session of seen.focusSessions.values()) {
    if (session.deleted || session.kind !== 'focus' || !inYear(session.endedAt)) continue;
    const minutes = focusSessionMinutes(session);
    focusMinutes += minutes;
    sessions++;
    longestMinutes = Math.max(longestMinutes, minutes);
    bump(focusPerDay, dayOf(session.endedAt), minutes);
    xp += readers.focusXp(session);
  }
  const focusBest = topOf(focusPerDay, (a, b) => a < b);

  const settings = settingsOf(seen);
  const habits = habitYear(seen.habits.values(), seen.habitLogs.values(), from, end, skipsPause, settings.awayPeriods);
  xp += habits.habitDays * rules.habitDay;

  const goalsAt = inProgress ? now : new Date(year, 11, 31, 23, 59).getTime();
  const goals = readers.yearGoals(seen.goals, seen.tasks, year, goalsAt);
  xp += goals.finishedInYear * rules.resolution;
  const bucket = bucketDoneInYear(seen.lists.values(), year)
    .sort((a, b) => a.bucketDoneAt! - b.bucketDoneAt!)
    .map((item) => {
      if (!isDeviceOnlyList(item)) xp += rules.bucket;
      const memory = item.bucketMemory?.trim() ?? '';
      return { id: item.id, name: item.name, icon: item.icon || DEFAULT_BUCKET_ICON, color: item.color, doneAt: item.bucketDoneAt!, memory: memory === '' ? null : memory };
    });
  const level = readers.level(seen, now);

  const base: Omit<YearReview, 'headline' | 'highlights'> = {
    year,
    from,
    to,
    inProgress,
    tasks: { completed, created, onTime, onTimeRate: withDue > 0 ? onTime / withDue : 0, subtasksDone, openAtEnd, targetsHit, dropped, postponements },
    bestDay: completed > 0 ? { date: dayText[bestAt]!, completed: perDay[bestAt]! } : null,
    busiestMonth: completed > 0 ? { month: firstMax(months), completed: months[firstMax(months)]! } : null,
    busiestWeekday: completed > 0 ? { weekday: firstMax(weekdays), completed: weekdays[firstMax(weekdays)]! } : null,
    longestStreak: longestRun(perDay, dayText),
    mostCommonTask: common && common[1] >= 3 ? { title: titleShown.get(common[0])!, times: common[1] } : null,
    longestTask,
    oldestOpen: oldestOpen ? { task: oldestOpen, days: daysBetween(toDateStr(oldestOpen.createdAt), end) } : null,
    topLists,
    topTags: sortedTop(tagCounts, TOP).map(([tag, count]) => ({ tag, completed: count })),
    focus: { minutes: focusMinutes, sessions, longestMinutes, bestDay: focusBest ? { date: focusBest[0], minutes: focusBest[1] } : null },
    habits: { checkIns: habits.checkIns, tracked: habits.tracked, best: habits.best, longestStreak: habits.longestStreak },
    goals: goals.goals,
    bucket,
    lines: dayNotesBetween(seen.dayNotes.values(), from, end),
    xpEarned: xp,
    level: level?.level ?? null,
    levelTitle: level?.title ?? null,
    timeOfDay: timeOfDayOf(hours, completed),
  };
  return { ...base, headline: yearHeadline(base, goals.finishedInYear), highlights: highlightsOf(base) };
}
