// The smaller steps towards a resolution or a bucket-list item that get a burst of sparkles.
import { t } from '../i18n';
import { bucketSteps, isEarnedCompletion, runSteps, taskChanges, type Goal, type List, type Steps, type Task } from '../model';
import { celebrateReaders, type GoalStanding } from './readers';

export type GoalMomentKind = 'milestone' | 'backOnPace' | 'halfway';

export const MOMENT_INTENSITY: Readonly<Record<GoalMomentKind, number>> = { milestone: 1, backOnPace: 1.4, halfway: 2.2 };

/** Days behind the line from which getting back on it is worth a cheer. */
const BEHIND_DAYS = 7;

export interface GoalMoment {
  readonly goal: Goal;
  readonly moment: GoalMomentKind;
  readonly text: string;
}

export interface BucketMoment {
  readonly item: List;
  readonly moment: 'milestone' | 'halfway';
  readonly text: string;
}

/** What a step of progress was: nothing, a milestone, back on pace or halfway. */
export function goalMoment(goal: Pick<Goal, 'kind'>, before: GoalStanding, after: GoalStanding): GoalMomentKind | null {
  if (!(after.done > before.done) || after.finished || celebrateReaders().isJustDo(goal)) return null;
  if (before.fraction < 0.5 && after.fraction >= 0.5) return 'halfway';
  if (before.done > 0 && before.daysAhead !== null && after.daysAhead !== null && before.daysAhead <= -BEHIND_DAYS && after.daysAhead >= 0) return 'backOnPace';
  return 'milestone';
}

export function describeGoalMoment(goal: Goal, moment: GoalMomentKind, standing: GoalStanding): string {
  const readers = celebrateReaders();
  if (moment === 'backOnPace') return t('celebrate.backOnPace', { title: goal.title });
  const values = { title: goal.title, done: readers.goalNumber(standing.done, goal.unit), target: readers.goalNumber(standing.target, goal.unit), unit: readers.goalUnit(standing.target, goal.unit) };
  return t(moment === 'halfway' ? 'celebrate.halfway' : 'celebrate.milestone', values);
}

/** The records the moments compare, and the keys ("kind:id") of the records edited on this device. */
export interface MomentState {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly goals: ReadonlyMap<string, Goal>;
  readonly lists: ReadonlyMap<string, List>;
  readonly dirty: ReadonlyMap<string, true>;
  /** Tasks brought in by an import or a restore and not yet sent. */
  readonly imported: ReadonlyMap<string, true>;
}

/** What a local edit of a change did that the moments ask about: the tasks it ticked off, the resolutions it moved the start of. */
interface LocalLook {
  readonly ticked: readonly Task[];
  readonly goals: readonly string[];
}

/** Marks looked at between two yields of `momentLookInSteps`. */
const LOOK_STEP = 2_000;

// The goals' and the bucket list's moments both ask about the same change: where the maps cannot
// tell which tasks it touched (a restore of a hundred thousand), the look goes through every mark.
let lastLook: { readonly prev: MomentState; readonly next: MomentState; readonly look: LocalLook } | null = null;

/** Whether the look at this change goes through every mark: the tasks maps cannot tell which tasks it touched. */
export function looksThroughMarks(prev: MomentState, next: MomentState): boolean {
  return prev.tasks !== next.tasks && taskChanges(prev.tasks, next.tasks) === null;
}

function localLook(prev: MomentState, next: MomentState): LocalLook {
  return runSteps(momentLookInSteps(prev, next));
}

/**
 * The look at a change the moments share, in steps: run in turns after a change of thousands of
 * marks, the moments then find it made. An import's finished tasks were not ticked here.
 */
export function* momentLookInSteps(prev: MomentState, next: MomentState): Steps<LocalLook> {
  const held = lastLook;
  if (held?.prev === prev && held.next === next) return held.look;
  const ticked: Task[] = [];
  const goals: string[] = [];
  // The task's own state first: an import's batch is thousands of open or imported-done tasks,
  // each then settled without a look into the other map or the marks.
  // A restore brings finished tasks back finished, marking them as brought in by the change: that
  // is the person's history coming back, not a tick now.
  const broughtIn = (id: string) => next.imported !== prev.imported && next.imported.has(id);
  const tick = (id: string, task: Task | undefined, was: () => Task | undefined, dirty: boolean) => {
    if (!task || task.deleted || !isEarnedCompletion(task) || broughtIn(id)) return;
    const old = was();
    if (task !== old && old?.status !== 'done' && (dirty || next.dirty.has(`tasks:${id}`))) ticked.push(task);
  };
  // Only records marked as edited here are looked at: data arriving by sync is not dirty. The
  // marks grow with every edit not yet sent (an import of thousands), so where the maps can tell
  // which tasks this change touched, only those are looked at.
  const changes = prev.tasks === next.tasks ? [] : taskChanges(prev.tasks, next.tasks);
  if (changes) for (const { id, after, before } of changes) tick(id, after, () => before, false);
  const marksOfTasks = changes === null;
  const marksOfGoals = prev.goals !== next.goals;
  if (marksOfTasks || marksOfGoals) {
    let seen = 0;
    for (const key of next.dirty.keys()) {
      if (++seen % LOOK_STEP === 0) yield;
      if (marksOfTasks && key.startsWith('tasks:')) {
        const id = key.slice(6);
        tick(id, next.tasks.get(id), () => prev.tasks.get(id), true);
      } else if (marksOfGoals && key.startsWith('goals:')) {
        const id = key.slice(6);
        const goal = next.goals.get(id);
        const was = prev.goals.get(id);
        if (goal && was && goal !== was && goal.startValue > was.startValue) goals.push(id);
      }
    }
  }
  const look = { ticked, goals };
  lastLook = { prev, next, look };
  return look;
}

/** The resolutions a local edit moved forward, each with its moment. */
export function goalMomentsBetween(prev: MomentState, next: MomentState, now: number): GoalMoment[] {
  const look = localLook(prev, next);
  const touched = new Set<string>();
  for (const task of look.ticked) if (task.goalId) touched.add(task.goalId);
  for (const id of look.goals) touched.add(id);
  const readers = celebrateReaders();
  const out: GoalMoment[] = [];
  for (const id of touched) {
    const goal = next.goals.get(id);
    if (!goal || goal.deleted || goal.archived) continue;
    const after = readers.goalStanding(goal, next.tasks, now);
    const before = readers.goalStanding(prev.goals.get(id) ?? goal, prev.tasks, now);
    const moment = goalMoment(goal, before, after);
    if (moment) out.push({ goal, moment, text: describeGoalMoment(goal, moment, after) });
  }
  return out;
}

/** The bucket-list items in which a local edit completed a step. */
export function bucketMomentsBetween(prev: MomentState, next: MomentState): BucketMoment[] {
  const items = new Map<string, List>();
  for (const task of localLook(prev, next).ticked) {
    const item = task.listId ? next.lists.get(task.listId) : undefined;
    if (item && item.bucket === true && !item.deleted && item.bucketDoneAt == null) items.set(item.id, item);
  }
  const out: BucketMoment[] = [];
  for (const item of items.values()) {
    const before = bucketSteps(item, prev.tasks.values());
    const after = bucketSteps(item, next.tasks.values());
    const halfway = after.total >= 4 && before.done * 2 < Math.max(1, before.total) && after.done * 2 >= after.total && after.done < after.total;
    out.push(halfway ? { item, moment: 'halfway', text: t('celebrate.bucketHalfway', { title: item.name, done: after.done, total: after.total }) } : { item, moment: 'milestone', text: item.name });
  }
  return out;
}

/** The moment with the strongest burst. */
export function strongest<M extends { readonly moment: GoalMomentKind }>(moments: readonly M[]): M | null {
  return moments.reduce<M | null>((best, m) => (best === null || MOMENT_INTENSITY[m.moment] > MOMENT_INTENSITY[best.moment] ? m : best), null);
}
