// @vitest-environment node
// What saving the editor does to a resolution's milestones: an unchanged save changes nothing,
// and every change of plan (rhythm, weekday, amount, target, span) leaves each period from now on
// that the new plan has with one open milestone. The days lie around clock changes and run in
// every device zone.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { EN_MESSAGES, setLocale } from '../i18n';
import type { Goal, Task } from '../model';
import { NO_GOAL_RULES, createVeskStore, setCollaborators, type GoalInput, type VeskStore } from '../store';
import { goalFormInput, goalFormOf, loggedOf, type GoalForm } from './goalsPage';
import { installGoalRules } from './rules';

const at = (day: string, hour = 10) => new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), hour).getTime();

let clock = at('2025-03-27');
const makeStore = (): VeskStore => createVeskStore({ now: () => clock });

beforeEach(() => {
  installGoalRules();
  setLocale('en', EN_MESSAGES);
});
afterEach(() => setCollaborators({ goalRules: NO_GOAL_RULES }));

const BOOKS: GoalInput = { title: 'Read 24 books', milestoneTitle: 'Read', unit: 'books', target: 24, perWeek: 1, weekday: 0, startDate: '2025-01-01', endDate: '2025-12-31' };
const CHECK_INS: GoalInput = { title: 'Move house', kind: 'done', checkIn: true, weekday: 0, startDate: '2025-01-01', endDate: '2025-12-31', steps: [{ title: 'Pack' }] };

function milestones(store: VeskStore, goalId: string): Task[] {
  return [...store.getState().tasks.values()].filter((t) => t.goalId === goalId).sort((a, b) => ((a.goalWeek ?? '') < (b.goalWeek ?? '') ? -1 : 1));
}

/** The open milestones as period, due day and the total each reaches. */
function openOnes(store: VeskStore, goalId: string): [string, string, number | null][] {
  return milestones(store, goalId)
    .filter((t) => !t.deleted && t.status === 'open')
    .map((t) => [t.goalWeek ?? '', t.due?.date ?? '', t.goalUpTo ?? null]);
}

/** A resolution made a while ago whose upkeep has run, as the person finds it today. */
function planned(input: GoalInput, today: string): { store: VeskStore; goal: Goal } {
  clock = at('2025-01-01');
  const store = makeStore();
  const goal = store.getState().addGoal(input)!;
  clock = at(today);
  store.getState().ensureGoalTasks(clock);
  return { store, goal: store.getState().goals.get(goal.id)! };
}

/** Opens the editor on the resolution, changes the form, and presses Save as the editor does. */
function saveInEditor(store: VeskStore, goalId: string, change: Partial<GoalForm> = {}): void {
  const goal = store.getState().goals.get(goalId)!;
  const form = { ...goalFormOf(goal), ...change };
  store.getState().updateGoal(goalId, goalFormInput(form, loggedOf(goal), clock));
  store.getState().ensureGoalTasks(clock);
}

describe('saving a resolution unchanged', () => {
  it.each([
    ['a weekly resolution (no rhythm stored)', BOOKS],
    ['a fortnightly one', { ...BOOKS, every: 'fortnight' }],
    ['a monthly one due on Saturdays', { ...BOOKS, every: 'month', weekday: 6 }],
    ['one towards nothing that shows only when due', { ...BOOKS, showAllWeek: false }],
    ['one to get done with weekly check-ins', CHECK_INS],
  ])('%s writes nothing and keeps its milestones', (_name, input) => {
    const { store, goal } = planned(input, '2025-03-27');
    const before = milestones(store, goal.id);
    expect(before.filter((t) => !t.deleted && t.status === 'open').length).toBeGreaterThan(0);
    clock = at('2025-03-27', 15);
    saveInEditor(store, goal.id);
    expect(store.getState().goals.get(goal.id)).toBe(goal);
    expect(milestones(store, goal.id)).toEqual(before);
  });

  it('keeps a ticked milestone ticked and its credit counted', () => {
    const { store, goal } = planned(BOOKS, '2025-03-27');
    const first = milestones(store, goal.id)[0]!;
    store.getState().completeTask(first.id);
    const before = milestones(store, goal.id);
    saveInEditor(store, goal.id);
    expect(milestones(store, goal.id)).toEqual(before);
  });

  it('takes the link to a bucket item away when "None" is chosen', () => {
    const { store, goal } = planned({ ...BOOKS, bucketId: 'bucketItem01' }, '2025-03-27');
    saveInEditor(store, goal.id, { bucketId: '' });
    expect('bucketId' in store.getState().goals.get(goal.id)!).toBe(false);
  });
});

describe('a change of plan leaves one open milestone in every period the new plan has from now on', () => {
  // Thursday 27 March 2025: Europe's clocks go forward on Sunday 30 March, Lord Howe's back on
  // 6 April; 3 September 2025 lies in a month whose 1st is a Monday.
  it.each<[string, GoalInput, string, Partial<GoalForm>, [string, string, number | null][]]>([
    [
      'weekday Sunday → Saturday',
      BOOKS,
      '2025-03-27',
      { weekday: 6 },
      [
        ['2025-03-24', '2025-03-29', 1],
        ['2025-03-31', '2025-04-05', 2],
      ],
    ],
    ['weekly → fortnightly', BOOKS, '2025-03-27', { every: 'fortnight' }, [['2025-03-24', '2025-04-06', 1]]],
    ['weekly → monthly, the 1st a Monday', BOOKS, '2025-09-03', { every: 'month' }, [['2025-09-01', '2025-09-28', 1]]],
    [
      'monthly → weekly',
      { ...BOOKS, every: 'month' },
      '2025-03-27',
      { every: 'week' },
      [
        ['2025-03-24', '2025-03-30', 1],
        ['2025-03-31', '2025-04-06', 2],
      ],
    ],
    [
      'two a week instead of one',
      BOOKS,
      '2025-03-27',
      { perWeek: '2' },
      [
        ['2025-03-24', '2025-03-30', 2],
        ['2025-03-31', '2025-04-06', 4],
      ],
    ],
    [
      'a higher target',
      BOOKS,
      '2025-03-27',
      { target: '48' },
      [
        ['2025-03-24', '2025-03-30', 1],
        ['2025-03-31', '2025-04-06', 2],
      ],
    ],
    ['the end brought before next week', BOOKS, '2025-03-27', { endDate: '2025-04-02' }, [['2025-03-24', '2025-03-30', 1]]],
    [
      'the end moved into next year',
      BOOKS,
      '2025-12-24',
      { endDate: '2026-03-31' },
      [
        ['2025-12-22', '2025-12-28', 1],
        ['2025-12-29', '2026-01-04', 2],
      ],
    ],
    [
      'a fortnightly start moved by a week',
      { ...BOOKS, every: 'fortnight' },
      '2025-03-27',
      { startDate: '2025-01-08' },
      [
        ['2025-03-17', '2025-03-30', 1],
        ['2025-03-31', '2025-04-13', 2],
      ],
    ],
  ])('%s', (_name, input, today, change, expected) => {
    const { store, goal } = planned(input, today);
    const before = openOnes(store, goal.id);
    expect(before.length).toBeGreaterThan(0);
    saveInEditor(store, goal.id, change);
    expect(openOnes(store, goal.id)).toEqual(expected);
    // The upkeep that runs later finds nothing missing and nothing to add.
    expect(store.getState().ensureGoalTasks(clock)).toBe(0);
  });

  it.each<[string, Partial<GoalForm>, [string, string][]]>([
    [
      'the check-in weekday moved',
      { weekday: 3 },
      [
        ['2025-03-24', '2025-03-26'],
        ['2025-03-31', '2025-04-02'],
      ],
    ],
    [
      'check-ins every month',
      { every: 'month' },
      [
        ['2025-03-01', '2025-03-30'],
        ['2025-04-01', '2025-04-27'],
      ],
    ],
  ])('a resolution to get done: %s', (_name, change, expected) => {
    const { store, goal } = planned(CHECK_INS, '2025-03-27');
    expect(openOnes(store, goal.id).map(([week, due]) => [week, due])).toEqual([
      ['2025-03-24', '2025-03-30'],
      ['2025-03-31', '2025-04-06'],
    ]);
    saveInEditor(store, goal.id, change);
    expect(openOnes(store, goal.id).map(([week, due]) => [week, due])).toEqual(expected);
  });

  it('leaves a period whose milestone the person deleted empty, and a ticked one as it is', () => {
    const { store, goal } = planned(BOOKS, '2025-03-27');
    const [thisWeek, nextWeek] = milestones(store, goal.id);
    store.getState().completeTask(thisWeek!.id);
    store.getState().deleteTask(nextWeek!.id);
    saveInEditor(store, goal.id, { weekday: 6 });
    expect(store.getState().tasks.get(thisWeek!.id)).toMatchObject({ status: 'done', goalAmount: 1, deleted: false });
    expect(store.getState().tasks.get(nextWeek!.id)!.deleted).toBe(true);
    expect(openOnes(store, goal.id)).toEqual([]);
  });
});

describe('copies made before this version', () => {
  it('drops a second open copy of a period and one of a period the rhythm no longer has, closing none', () => {
    const { store, goal } = planned(BOOKS, '2025-03-27');
    const [thisWeek] = milestones(store, goal.id);
    const copy = { ...thisWeek!, id: 'legacyCopy000001', createdAt: thisWeek!.createdAt + 1 };
    const stray = { ...thisWeek!, id: 'legacyStray00001', goalWeek: '2025-03-26' };
    store.setState({ tasks: new Map(store.getState().tasks).set(copy.id, copy).set(stray.id, stray) });
    store.getState().ensureGoalTasks(clock);
    const tasks = store.getState().tasks;
    expect([tasks.get(copy.id)!.deleted, tasks.get(stray.id)!.deleted, tasks.get(thisWeek!.id)!.deleted]).toEqual([true, true, false]);
    expect(milestones(store, goal.id).filter((t) => t.status === 'done')).toEqual([]);
    store.getState().completeTask(thisWeek!.id);
    expect(store.getState().tasks.get(thisWeek!.id)!.goalAmount).toBe(1);
  });
});
