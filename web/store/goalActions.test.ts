import { afterEach, describe, expect, it, vi } from 'vitest';
import { resetCollaborators, setCollaborators } from './collaborators';
import { createVeskStore, type VeskStore } from './createVeskStore';

const T0 = Date.UTC(2026, 2, 10, 12);

function makeStore(): VeskStore {
  return createVeskStore({ now: () => T0 });
}

afterEach(() => resetCollaborators());

describe('resolutions', () => {
  it.each([
    ['a counting resolution', { title: ' Read ', target: 24.4, perWeek: 0, every: 'week' }, { title: 'Read', unit: 'units', target: 24, perWeek: 1, milestoneTitle: 'Read', startDate: '2026-01-01', endDate: '2026-12-31', icon: '🎯' }],
    ['one to get done', { title: 'Move', kind: 'done' as const, target: 9, unit: 'x', steps: [{ title: ' pack ' }, { title: '' }], checkIn: false }, { kind: 'done', unit: '', target: 1, startValue: 0 }],
  ])('adds %s with its defaults', (_name, input, expected) => {
    const goal = makeStore().getState().addGoal(input)!;
    expect(goal).toMatchObject({ active: true, archived: false, notes: '', ...expected });
    expect('every' in goal).toBe(false);
    expect('checkIn' in goal).toBe(false);
    if (goal.kind === 'done') expect(goal.steps!.map((s) => [s.title, s.id.length])).toEqual([['pack', 12]]);
  });

  it('re-plans on a new target and deletes open milestones when the rhythm changes', () => {
    const replan = vi.fn();
    setCollaborators({ replanMilestones: replan });
    const store = makeStore();
    const goal = store.getState().addGoal({ title: 'Run', target: 100 })!;
    const open = store.getState().addTask({ title: 'Run · week 1' })!;
    const done = store.getState().addTask({ title: 'Run · week 0' })!;
    store.setState({
      tasks: new Map(store.getState().tasks)
        .set(open.id, { ...open, goalId: goal.id })
        .set(done.id, { ...done, goalId: goal.id, status: 'done' }),
    });
    store.getState().updateGoal(goal.id, { notes: 'go' });
    expect(replan).not.toHaveBeenCalled();
    store.getState().updateGoal(goal.id, { target: 120 });
    expect(replan).toHaveBeenCalledTimes(1);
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
});
