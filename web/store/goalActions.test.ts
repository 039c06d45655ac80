// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { NO_GOAL_RULES, resetCollaborators, setCollaborators, type GoalRules } from './collaborators';
import { createVeskStore, type VeskStore } from './createVeskStore';

const T0 = Date.UTC(2026, 2, 10, 12);

function makeStore(): VeskStore {
  return createVeskStore({ now: () => T0 });
}

afterEach(() => resetCollaborators());

function withRules(rules: Partial<GoalRules>): void {
  setCollaborators({ goalRules: { ...NO_GOAL_RULES, ...rules } });
}

describe('resolutions', () => {
  it.each([
    [
      'a counting resolution',
      { title: ' Read ', target: 24.4, perWeek: 0, every: 'week' },
      { title: 'Read', unit: 'units', target: 24, perWeek: 1, milestoneTitle: 'Read', startDate: '2026-01-01', endDate: '2026-12-31', icon: '🎯' },
    ],
    [
      'one to get done',
      { title: 'Move', kind: 'done' as const, target: 9, unit: 'x', steps: [{ title: ' pack ' }, { title: '' }], checkIn: false },
      { kind: 'done', unit: '', target: 1, startValue: 0 },
    ],
  ])('adds %s with its defaults', (_name, input, expected) => {
    const goal = makeStore().getState().addGoal(input)!;
    expect(goal).toMatchObject({ active: true, archived: false, notes: '', ...expected });
    expect('every' in goal).toBe(false);
    expect('checkIn' in goal).toBe(false);
    if (goal.kind === 'done') expect(goal.steps!.map((s) => [s.title, s.id.length])).toEqual([['pack', 12]]);
  });

  it('re-plans on a new target and deletes open milestones when the rhythm changes', () => {
    const replan = vi.fn(() => []);
    withRules({ recut: replan });
    const store = makeStore();
    const goal = store.getState().addGoal({ title: 'Run', target: 100 })!;
    const open = store.getState().addTask({ title: 'Run · week 1' })!;
    const done = store.getState().addTask({ title: 'Run · week 0' })!;
    store.setState({
      tasks: new Map(store.getState().tasks).set(open.id, { ...open, goalId: goal.id }).set(done.id, { ...done, goalId: goal.id, status: 'done' }),
    });
    store.getState().updateGoal(goal.id, { notes: 'go' });
    expect(replan).not.toHaveBeenCalled();
    store.getState().updateGoal(goal.id, { target: 120 });
    expect(replan).toHaveBeenCalled();
    store.getState().updateGoal(goal.id, { every: 'month' });
    expect(store.getState().tasks.get(open.id)!.deleted).toBe(true);
    expect(store.getState().tasks.get(done.id)!.deleted).toBe(false);
  });

  it('logs progress by hand and by adjustment, never below zero', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ title: 'Save', target: 1000, startValue: 10 })!;
    expect(store.getState().addGoalProgress(goal.id, -5)).toBeNull();
    const entry = store.getState().addGoalProgress(goal.id, 50)!;
    store.getState().adjustGoalProgress(goal.id, -100);
    expect(store.getState().goals.get(goal.id)!.startValue).toBe(0);
    store.getState().removeGoalProgress(goal.id, entry);
    const after = store.getState().goals.get(goal.id)!;
    expect(after.startValue).toBe(0);
    expect(after.progressLog!.map((e) => e.amount)).toEqual([-60]);
  });

  it('credits a milestone: an open one with 0 stays, a positive amount completes it with the plan figure', () => {
    withRules({ figure: () => 30 });
    const store = makeStore();
    const goal = store.getState().addGoal({ title: 'Read', target: 100 })!;
    const m = store.getState().addTask({ title: 'Read · up to 30' })!;
    store.setState({ tasks: new Map(store.getState().tasks).set(m.id, { ...m, goalId: goal.id, goalAmount: null }) });
    const before = store.getState().tasks;
    store.getState().setMilestoneCredit(m.id, 0);
    expect(store.getState().tasks).toBe(before);
    store.getState().setMilestoneCredit(m.id, 7.6);
    expect(store.getState().tasks.get(m.id)).toMatchObject({ status: 'done', goalAmount: 8, goalUpTo: 30 });
    store.getState().setMilestoneCredit(m.id, -3);
    expect(store.getState().tasks.get(m.id)).toMatchObject({ status: 'done', goalAmount: 0, goalUpTo: 30 });
  });

  it('ticks steps of a resolution to get done, finishing it with the last and taking it back', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ title: 'Move', kind: 'done', steps: [{ title: 'pack' }, { title: 'drive' }] })!;
    const [pack, drive] = goal.steps!;
    const reached = () => store.getState().goals.get(goal.id)!.startValue;
    store.getState().setGoalStep(goal.id, pack!.id, true);
    expect(reached()).toBe(0);
    store.getState().setGoalStep(goal.id, drive!.id, true);
    expect(reached()).toBe(1);
    store.getState().setGoalStep(goal.id, drive!.id, false);
    expect(reached()).toBe(0);
    expect(
      store
        .getState()
        .goals.get(goal.id)!
        .steps!.map((st) => st.done),
    ).toEqual([true, false]);
    // A counting resolution is not ticked off as a whole.
    const counting = store.getState().addGoal({ title: 'Read', target: 5 })!;
    store.getState().setGoalDone(counting.id, true);
    expect(store.getState().goals.get(counting.id)!.startValue).toBe(0);
  });

  it('takes back a finished resolution by zeroing the credit of its done milestones', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ title: 'Move', kind: 'done' })!;
    const m = store.getState().addTask({ title: 'Move' })!;
    store.setState({ tasks: new Map(store.getState().tasks).set(m.id, { ...m, goalId: goal.id, goalAmount: 1, status: 'done' }) });
    store.getState().setGoalDone(goal.id, true);
    expect(store.getState().goals.get(goal.id)!.startValue).toBe(0);
    store.getState().setGoalDone(goal.id, false);
    expect(store.getState().tasks.get(m.id)!.goalAmount).toBe(0);
    store.getState().setGoalDone(goal.id, true);
    expect(store.getState().goals.get(goal.id)!.startValue).toBe(1);
  });

  it('makes the milestone tasks the plan asks for, and turns credited open ones of a done resolution into check-ins', () => {
    withRules({
      schedule: (goal) => (goal.kind === 'done' ? [] : [{ title: 'Read · up to 5', day: '2026-03-16', goalAmount: 5, goalUpTo: 5, goalWeek: '2026-03-16' }]),
      checkInTitle: (goal) => `Work on: ${goal.title}`,
    });
    const store = makeStore();
    const read = store.getState().addGoal({ title: 'Read', target: 50 })!;
    const move = store.getState().addGoal({ title: 'Move', kind: 'done', checkIn: true })!;
    const open = store.getState().addTask({ title: 'Move' })!;
    store.setState({ tasks: new Map(store.getState().tasks).set(open.id, { ...open, goalId: move.id, goalAmount: 1 }) });
    store.getState().addGoal({ title: 'Paused', target: 5 });
    const paused = [...store.getState().goals.values()].find((g) => g.title === 'Paused')!;
    store.getState().updateGoal(paused.id, { active: false });

    expect(store.getState().ensureGoalTasks(T0)).toBe(1);
    const made = [...store.getState().tasks.values()].find((t) => t.goalId === read.id)!;
    expect(made).toMatchObject({ title: 'Read · up to 5', listId: null, due: { date: '2026-03-16', time: null }, reminders: [], goalAmount: 5, goalUpTo: 5, goalWeek: '2026-03-16' });
    expect(store.getState().tasks.get(open.id)).toMatchObject({ goalAmount: 0, title: 'Work on: Move', deleted: false });

    store.getState().replanGoal(read.id, { perWeek: 3 }, T0);
    expect(store.getState().goals.get(read.id)).toMatchObject({ perWeek: 3, replannedFrom: { date: '2026-03-10', value: 0 } });
  });
});
