// @vitest-environment node
// Random resolutions over dates around the clock changes, in every device zone; and records that
// arrive broken from elsewhere.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { seededRandom } from '../../tests/kit/random';
import { addDays, type Goal, type Task } from '../model';
import { NO_GOAL_RULES, createVeskStore, setCollaborators, type VeskStore } from '../store';
import { milestoneDay, nextPeriodKey, periodKeyOf } from './periods';
import { computeGoalProgress, doneBeforeApp, loggedProgress } from './progress';
import { installGoalRules } from './rules';

const EVERY = [undefined, 'week', 'fortnight', 'month'] as const;
const noon = (day: string) => new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), 12).getTime();

beforeEach(() => installGoalRules());
afterEach(() => setCollaborators({ goalRules: NO_GOAL_RULES }));

describe('periods', () => {
  it('tile time: every day lies in exactly one period, and each milestone day in its own', () => {
    const random = seededRandom(11);
    for (let i = 0; i < 400; i++) {
      const goal = { every: EVERY[Math.floor(random() * 4)], startDate: addDays('2025-01-01', Math.floor(random() * 900)) };
      const day = addDays(goal.startDate, Math.floor(random() * 800) - 100);
      const key = periodKeyOf(goal, day);
      const next = nextPeriodKey(goal, key);
      expect(key <= day && day < next, `${goal.every} from ${goal.startDate}: ${day} in ${key}..${next}`).toBe(true);
      expect(periodKeyOf(goal, key)).toBe(key);
      expect(periodKeyOf(goal, addDays(next, -1))).toBe(key);
      expect(periodKeyOf(goal, next)).toBe(next);
      const due = milestoneDay(goal, key, Math.floor(random() * 7));
      expect(key <= due && due < next).toBe(true);
    }
  });
});

describe('random resolutions kept by the store', () => {
  it('make nothing on a second upkeep, and their total is the log and the ticked milestones', () => {
    const random = seededRandom(7);
    const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)]!;
    for (let run = 0; run < 60; run++) {
      let clock = noon('2026-03-01');
      const store: VeskStore = createVeskStore({ now: () => clock });
      const goal = store.getState().addGoal({
        title: 'Run',
        unit: 'km',
        target: pick([5, 20, 100]),
        perWeek: pick([1, 3, 10]),
        every: pick(['week', 'fortnight', 'month']),
        weekday: pick([0, 1, 5]),
        startValue: pick([0, 2]),
        startDate: '2026-03-01',
        endDate: pick(['2026-04-15', '2026-11-30']),
      })!;
      for (let step = 0; step < 25; step++) {
        clock += Math.floor(random() * 4) * 86_400_000 + Math.floor(random() * 8) * 3_600_000;
        const live = () => [...store.getState().tasks.values()].filter((t: Task) => t.goalId === goal.id && !t.deleted);
        const action = pick(['upkeep', 'tick', 'add', 'adjust', 'remove', 'reopen']);
        if (action === 'upkeep') {
          store.getState().ensureGoalTasks(clock);
          expect(store.getState().ensureGoalTasks(clock)).toBe(0);
        } else if (action === 'tick') {
          const open = live().filter((t) => t.status === 'open');
          if (open.length) store.getState().completeTask(pick(open).id);
        } else if (action === 'reopen') {
          const done = live().filter((t) => t.status === 'done');
          if (done.length) store.getState().reopenTask(pick(done).id);
        } else if (action === 'add') store.getState().addGoalProgress(goal.id, pick([1, 4]));
        else if (action === 'adjust') store.getState().adjustGoalProgress(goal.id, pick([-3, -1, 2]));
        else {
          const log = store.getState().goals.get(goal.id)!.progressLog ?? [];
          if (log.length) store.getState().removeGoalProgress(goal.id, pick(log).id);
        }
        const g: Goal = store.getState().goals.get(goal.id)!;
        const credited = live()
          .filter((t) => t.status === 'done')
          .reduce((sum, t) => sum + (t.goalAmount ?? 0), 0);
        expect(g.startValue).toBe(doneBeforeApp(g) + loggedProgress(g));
        expect(computeGoalProgress(g, store.getState().tasks, clock).done).toBe(Math.min(g.target, doneBeforeApp(g) + loggedProgress(g) + credited));
        const weeks = live().map((t) => t.goalWeek);
        expect(new Set(weeks).size).toBe(weeks.length);
      }
    }
  });
});

describe('records that arrive broken', () => {
  const base = {
    title: 'Read',
    unit: 'books',
    target: 24,
    startValue: 0,
    perWeek: 1,
    weekday: 0,
    milestoneTitle: 'Read',
    startDate: '2026-01-01',
    endDate: '2026-12-31',
    icon: '🎯',
    color: '#3b82f6',
    notes: '',
    active: true,
    archived: false,
    createdAt: 1,
    updatedAt: 1,
    deleted: false,
  };
  it.each([
    ['a target of 0', { target: 0 }],
    ['a negative target', { target: -5 }],
    ['a start after its end', { startDate: '2026-12-31', endDate: '2026-01-01' }],
    ['an unknown rhythm', { every: 'daily' }],
    ['a weekday out of range', { weekday: 9 }],
  ])('with %s make no milestones and leave those they have alone', (_name, broken) => {
    const store = createVeskStore({ now: () => noon('2026-03-10') });
    const good = { ...base, id: 'g1' } as Goal;
    store.getState().applyServerChanges({ goals: [good] }, 1);
    expect(store.getState().ensureGoalTasks(noon('2026-03-10'))).toBe(2);
    const before = [...store.getState().tasks.values()];
    store.getState().applyServerChanges({ goals: [{ ...good, ...broken, updatedAt: 5 } as Goal] }, 2);
    expect(store.getState().ensureGoalTasks(noon('2026-03-20'))).toBe(0);
    store.getState().adjustGoalProgress(good.id, 30);
    expect([...store.getState().tasks.values()]).toEqual(before);
  });

  it('keep the newest 366 log entries and the first 100 steps', () => {
    const store = createVeskStore({ now: () => noon('2026-03-10') });
    const progressLog = Array.from({ length: 400 }, (_, i) => ({ id: `e${i}`, date: addDays('2025-01-01', i), amount: 1 }));
    const steps = Array.from({ length: 150 }, (_, i) => ({ id: `s${i}`, title: ` step ${i} ` }));
    store.getState().applyServerChanges({ goals: [{ ...base, id: 'g1', kind: 'done', target: 1, progressLog, steps } as Goal] }, 1);
    const goal = store.getState().goals.get('g1')!;
    expect(goal.progressLog!.map((e) => e.id)).toEqual(progressLog.slice(34).map((e) => e.id));
    expect(goal.steps!.map((s) => s.title)).toEqual(steps.slice(0, 100).map((s) => s.title.trim()));
  });
});
