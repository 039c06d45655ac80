// Two devices, each with its own store and pace engine, tick milestones, add and take back
// progress and run the milestone upkeep in random orders, syncing through the stand-in between
// steps. Whatever the order: one milestone per period, no credit lost or counted twice, and
// nothing the user deleted comes back. The days cross Europe's spring clock change.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { computeGoalProgress, installGoalRules, milestoneFigure } from '../web/goals';
import type { Goal, Task } from '../web/model';
import { NO_GOAL_RULES, setCollaborators } from '../web/store';
import { seededRandom } from '../tests/kit/random';
import { addDevice, settle, syncOnce, world, type Device, type World } from './syncDevices';

const DAY = 86_400_000;
const SEEDS = 200;
const STEPS = 14;

let zone: string | undefined;
beforeAll(() => {
  zone = process.env.TZ;
  process.env.TZ = 'Europe/Berlin';
  installGoalRules();
});
afterAll(() => {
  process.env.TZ = zone;
  setCollaborators({ goalRules: NO_GOAL_RULES });
});

function goalOn(d: Device, id: string): Goal {
  return d.store.getState().goals.get(id)!;
}

function milestonesOn(d: Device, goalId: string): Task[] {
  return [...d.store.getState().tasks.values()].filter((t) => t.goalId === goalId);
}

interface Run {
  w: World;
  devices: Device[];
  goalId: string;
  /** The hand-added amount every applied change adds up to. */
  startValue: number;
  deletedByUser: Set<string>;
  problems: string[];
}

type Step = (run: Run, d: Device, pick: <T>(items: readonly T[]) => T | undefined) => void;

const STEPS_OF: readonly Step[] = [
  (_run, d) => void d.store.getState().ensureGoalTasks(),
  (run, d, pick) => {
    const open = milestonesOn(d, run.goalId).filter((t) => !t.deleted && t.status === 'open');
    const task = pick(open);
    if (!task) return;
    const goal = goalOn(d, run.goalId);
    const before = computeGoalProgress(goal, d.store.getState().tasks, Date.now()).done;
    const figure = milestoneFigure(goal, d.store.getState().tasks, task) ?? before;
    d.store.getState().completeTask(task.id);
    const after = computeGoalProgress(goalOn(d, run.goalId), d.store.getState().tasks, Date.now()).done;
    const credit = d.store.getState().tasks.get(task.id)!.goalAmount ?? 0;
    if (after - before !== credit) run.problems.push(`a tick of ${credit} moved the total by ${after - before}`);
    // Ticking the earliest open milestone takes the total to its figure: never past it, never
    // short of it (a later one ticked first credits only its own share).
    const earliest = open.every((t) => (t.goalWeek ?? '') >= (task.goalWeek ?? ''));
    if (earliest && after !== Math.min(goal.target, Math.max(before, figure))) run.problems.push(`a tick up to ${figure} took ${before} to ${after}`);
  },
  (run, d, pick) => {
    const amount = pick([1, 2, 3, 5])!;
    if (d.store.getState().addGoalProgress(run.goalId, amount)) run.startValue += amount;
  },
  (run, d, pick) => {
    const entry = pick(goalOn(d, run.goalId).progressLog ?? []);
    if (!entry) return;
    d.store.getState().removeGoalProgress(run.goalId, entry.id);
    run.startValue = Math.max(0, run.startValue - entry.amount);
  },
  (run, d, pick) => {
    const delta = pick([-2, -1, 1, 4])!;
    const before = goalOn(d, run.goalId).startValue;
    d.store.getState().adjustGoalProgress(run.goalId, delta);
    run.startValue += goalOn(d, run.goalId).startValue - before;
  },
  (run, d, pick) => {
    const task = pick(milestonesOn(d, run.goalId).filter((t) => !t.deleted));
    if (!task) return;
    d.store.getState().deleteTask(task.id);
    run.deletedByUser.add(task.id);
  },
  (run, d, pick) => {
    const task = pick(milestonesOn(d, run.goalId).filter((t) => !t.deleted && t.status === 'done'));
    if (task) d.store.getState().reopenTask(task.id);
  },
];

async function simulate(seed: number): Promise<Run> {
  const random = seededRandom(seed);
  const pick = <T>(items: readonly T[]): T | undefined => (items.length === 0 ? undefined : items[Math.floor(random() * items.length)]);
  const w = world();
  const devices = [await addDevice(w), await addDevice(w)];
  const [a] = devices as [Device, Device];
  const target = pick([6, 12, 24])!;
  const goal = a.store.getState().addGoal({
    title: 'Read',
    unit: 'books',
    target,
    perWeek: pick([1, 2, 3])!,
    every: pick(['week', 'fortnight', 'month']),
    weekday: pick([0, 3, 6]),
    startDate: '2026-03-01',
    endDate: '2026-06-30',
  })!;
  await settle(w);
  const run: Run = { w, devices, goalId: goal.id, startValue: 0, deletedByUser: new Set(), problems: [] };
  for (let i = 0; i < STEPS; i++) {
    const d = pick(devices)!;
    await syncOnce(d);
    pick(STEPS_OF)!(run, d, pick);
    await syncOnce(d);
    if (random() < 0.3) await w.clock.sleep(Math.floor(random() * 5 + 1) * DAY);
  }
  for (const d of devices) {
    await syncOnce(d);
    d.store.getState().ensureGoalTasks();
    await syncOnce(d);
  }
  await settle(w);
  return run;
}

function check(run: Run): string[] {
  const problems = [...run.problems];
  const [a, b] = run.devices as [Device, Device];
  const shape = (d: Device) =>
    JSON.stringify({
      goal: { ...goalOn(d, run.goalId), updatedAt: 0 },
      tasks: milestonesOn(d, run.goalId)
        .map((t) => [t.id, t.status, t.deleted, t.goalAmount, t.goalUpTo, t.goalWeek])
        .sort(),
    });
  if (shape(a) !== shape(b)) problems.push('the devices disagree');
  const goal = goalOn(a, run.goalId);
  const live = milestonesOn(a, run.goalId).filter((t) => !t.deleted);
  const weeks = live.map((t) => t.goalWeek);
  if (new Set(weeks).size !== weeks.length) problems.push(`two live milestones share a period: ${weeks.join(' ')}`);
  for (const id of run.deletedByUser) if (!a.store.getState().tasks.get(id)?.deleted) problems.push(`deleted milestone ${id} came back`);
  if (goal.startValue !== run.startValue) problems.push(`hand-added progress is ${goal.startValue}, not ${run.startValue}`);
  const credited = live.filter((t) => t.status === 'done').reduce((sum, t) => sum + (t.goalAmount ?? 0), 0);
  const done = computeGoalProgress(goal, a.store.getState().tasks, Date.now()).done;
  if (done !== Math.min(goal.target, goal.startValue + credited)) problems.push(`total ${done} is not what the log and the milestones credit`);
  if (live.some((t) => (t.goalAmount ?? 0) < 0 || (t.goalUpTo ?? 0) > goal.target)) problems.push('a milestone credits below 0 or past the target');
  return problems;
}

describe('two devices keeping one resolution', () => {
  it(`agree, with one milestone per period and every credit counted once (${SEEDS} seeds)`, async () => {
    const failures: string[] = [];
    for (let seed = 1; seed <= SEEDS; seed++) {
      const problems = check(await simulate(seed));
      if (problems.length > 0) failures.push(`seed ${seed}: ${problems.join('; ')}`);
    }
    expect(failures).toEqual([]);
  }, 300_000);
});

describe('two computers making the same period’s milestone before they sync', () => {
  const WEEK = '2026-03-30';
  const thisWeeks = (d: Device, goalId: string) => milestonesOn(d, goalId).filter((t) => t.goalWeek === WEEK);
  const tick = (d: Device, goalId: string, ticked: Set<string>) => {
    const task = thisWeeks(d, goalId).find((t) => !t.deleted && t.status === 'open')!;
    d.store.getState().completeTask(task.id);
    ticked.add(task.id);
  };
  const upkeep = (d: Device) => void d.store.getState().ensureGoalTasks();
  const offline = (d: Device) => void (d.online = false);
  const online = (d: Device) => void (d.online = true);

  // Each order runs on two computers A and B that both hold the resolution; the week begins on
  // the Monday after Europe's spring clock change.
  type Order = (a: Device, b: Device, goalId: string, ticked: Set<string>) => Promise<void>;
  it.each<[string, Order]>([
    ['both run the upkeep, then A ticks, then they sync', async (a, b, id, ticked) => (upkeep(a), upkeep(b), tick(a, id, ticked))],
    [
      'A runs it, ticks and syncs; B, not synced since, runs it later',
      async (a, b, id, ticked) => {
        upkeep(a);
        tick(a, id, ticked);
        await syncOnce(a);
        upkeep(b);
      },
    ],
    [
      'B runs it offline and ticks; A runs it and ticks too',
      async (a, b, id, ticked) => {
        offline(b);
        upkeep(b);
        tick(b, id, ticked);
        await syncOnce(b);
        upkeep(a);
        await syncOnce(a);
        tick(a, id, ticked);
        online(b);
      },
    ],
    [
      'A runs it between the two halves of B’s sync',
      async (a, b, id, ticked) => {
        upkeep(b);
        await syncOnce(b);
        upkeep(a);
        tick(a, id, ticked);
        await syncOnce(b);
        tick(b, id, ticked);
      },
    ],
  ])('%s: one milestone, ticked, counted once', async (_name, order) => {
    const w = world();
    const a = await addDevice(w);
    const b = await addDevice(w);
    const goal = a.store.getState().addGoal({ title: 'Read', unit: 'books', target: 24, perWeek: 1, weekday: 0, startDate: '2026-03-01', endDate: '2026-12-31' })!;
    await settle(w);
    await w.clock.sleep(Date.UTC(2026, 2, 30, 8) - w.clock.now());
    const ticked = new Set<string>();
    await order(a, b, goal.id, ticked);
    expect(await settle(w)).toBeGreaterThan(0);
    for (const d of [a, b]) {
      const live = thisWeeks(d, goal.id).filter((t) => !t.deleted);
      expect(live.map((t) => [t.status, t.goalAmount])).toEqual([['done', 1]]);
      expect(ticked.has(live[0]!.id)).toBe(true);
      // Nothing closed that the person did not tick.
      expect(milestonesOn(d, goal.id).filter((t) => t.status === 'done' && !ticked.has(t.id))).toEqual([]);
      expect(computeGoalProgress(goalOn(d, goal.id), d.store.getState().tasks, w.clock.now()).done).toBe(1);
    }
  });
});
