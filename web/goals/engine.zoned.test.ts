// @vitest-environment node
// The pace engine's worked cases, run in every device zone: the answers are days, so a clock
// change between two dates must not move them.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { EN_MESSAGES, setLocale } from '../i18n';
import { formatDateShort, type Goal, type Task } from '../model';
import { NO_GOAL_RULES, createVeskStore, setCollaborators, type VeskStore } from '../store';
import { formatGoalAmount, unitFor } from './amounts';
import { describeGoalPace, describeGoalProgress, describePaceGap } from './describe';
import { goalFinishedAt, milestoneFigures } from './milestones';
import { milestoneDay, periodKeyOf, periodsUntil } from './periods';
import { goalFinishDate, goalRecovery, suggestedEvery, suggestedPerWeek } from './plan';
import { computeGoalProgress, goalForecast } from './progress';
import { monthlyPaceNote, nextPaceNoteAt, resolutionCards } from './readers';
import { installGoalRules } from './rules';

const at = (day: string, hour = 10) => new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), hour).getTime();

const BOOKS = { title: 'Read 24 books', milestoneTitle: 'Read', unit: 'books', target: 24, perWeek: 1, weekday: 0, startDate: '2025-01-01', endDate: '2025-12-31' };

let clock = at('2025-01-01');
function makeStore(): VeskStore {
  return createVeskStore({ now: () => clock });
}

function tasksOf(store: VeskStore, goal: Goal): Task[] {
  return [...store.getState().tasks.values()].filter((t) => t.goalId === goal.id && !t.deleted).sort((a, b) => ((a.goalWeek ?? '') < (b.goalWeek ?? '') ? -1 : 1));
}

function goalOf(store: VeskStore, goal: Goal): Goal {
  return store.getState().goals.get(goal.id)!;
}

beforeEach(() => {
  installGoalRules();
  setLocale('en', EN_MESSAGES);
  clock = at('2025-01-01');
});
afterEach(() => setCollaborators({ goalRules: NO_GOAL_RULES }));

describe('periods', () => {
  const goal = (every?: string) => ({ every, startDate: '2025-01-01' });
  it.each([
    // every, day, key, the milestone day for a Sunday, for a Wednesday
    [undefined, '2025-03-30', '2025-03-24', '2025-03-30', '2025-03-26'],
    [undefined, '2025-10-26', '2025-10-20', '2025-10-26', '2025-10-22'],
    ['fortnight', '2025-01-01', '2024-12-30', '2025-01-12', '2025-01-08'],
    ['fortnight', '2025-01-13', '2025-01-13', '2025-01-26', '2025-01-22'],
    ['fortnight', '2025-03-30', '2025-03-24', '2025-04-06', '2025-04-02'],
    ['month', '2025-03-30', '2025-03-01', '2025-03-30', '2025-03-26'],
    ['month', '2025-02-10', '2025-02-01', '2025-02-23', '2025-02-26'],
    ['nonsense', '2025-03-30', '2025-03-24', '2025-03-30', '2025-03-26'],
  ])('%s: %s lies in %s, due %s (Sunday) or %s (Wednesday)', (every, day, key, sunday, wednesday) => {
    expect(periodKeyOf(goal(every), day)).toBe(key);
    expect(milestoneDay(goal(every), key, 0)).toBe(sunday);
    expect(milestoneDay(goal(every), key, 3)).toBe(wednesday);
  });

  it('counts the milestone days in a span', () => {
    expect(periodsUntil(goal(), '2025-01-01', '2025-12-31', '2025-01-01', 0)).toBe(52);
    expect(periodsUntil(goal('month'), '2025-01-01', '2025-12-31', '2025-01-01', 1)).toBe(12);
    expect(periodsUntil(goal('fortnight'), '2025-01-01', '2025-12-31', '2025-01-01', 0)).toBe(26);
    // Without a weekday a period counts on its last day.
    expect(periodsUntil(goal(), '2025-01-01', '2025-01-31')).toBe(4);
  });
});

describe('milestones of 24 books from 1 January 2025', () => {
  it('makes this week and next week, each worth one book, and only once', () => {
    const store = makeStore();
    const goal = store.getState().addGoal(BOOKS)!;
    expect(store.getState().ensureGoalTasks(clock)).toBe(2);
    expect(tasksOf(store, goal).map((t) => [t.title, t.goalWeek, t.due?.date, t.goalAmount, t.goalUpTo, t.listId, t.priority, t.reminders])).toEqual([
      ['Read · up to 1 book', '2024-12-30', '2025-01-05', 1, 1, null, 0, []],
      ['Read · up to 2 books', '2025-01-06', '2025-01-12', 1, 2, null, 0, []],
    ]);
    expect(store.getState().ensureGoalTasks(clock)).toBe(0);
  });

  it('credits a tick with the distance to its figure, and a hand-added amount closes what it covers', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ ...BOOKS, perWeek: 5, startValue: 3 })!;
    store.getState().ensureGoalTasks(clock);
    const [first, second] = tasksOf(store, goal);
    expect([first!.goalUpTo, first!.goalAmount, second!.goalUpTo, second!.goalAmount]).toEqual([8, 5, 13, 5]);
    store.getState().completeTask(first!.id);
    expect(computeGoalProgress(goalOf(store, goal), store.getState().tasks, clock).done).toBe(8);

    // 5 by hand takes the total to 13, which the next milestone (up to 13) no longer adds to.
    const entry = store.getState().addGoalProgress(goal.id, 5)!;
    expect(store.getState().tasks.get(second!.id)).toMatchObject({ status: 'done', goalAmount: 0 });
    expect(computeGoalProgress(goalOf(store, goal), store.getState().tasks, clock).done).toBe(13);
    store.getState().removeGoalProgress(goal.id, entry);
    expect(store.getState().tasks.get(second!.id)).toMatchObject({ status: 'open', completedAt: null, goalAmount: 5 });
    expect(computeGoalProgress(goalOf(store, goal), store.getState().tasks, clock).done).toBe(8);
  });

  it('a milestone ticked after progress moved under it credits only what is left to its figure', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ ...BOOKS, perWeek: 5 })!;
    store.getState().ensureGoalTasks(clock);
    const [first] = tasksOf(store, goal);
    // Progress that came from another device: nothing here re-cut the milestone before the tick.
    store.getState().applyServerChanges({ goals: [{ ...goalOf(store, goal), startValue: 3, updatedAt: clock + 1 }] }, 1);
    expect(store.getState().tasks.get(first!.id)!.goalAmount).toBe(5);
    store.getState().completeTask(first!.id);
    expect(store.getState().tasks.get(first!.id)).toMatchObject({ goalAmount: 2, goalUpTo: 5 });
    expect(computeGoalProgress(goalOf(store, goal), store.getState().tasks, clock).done).toBe(5);
  });

  it('closes open milestones when the target is reached and brings them back when it is not', () => {
    const store = makeStore();
    const goal = store.getState().addGoal(BOOKS)!;
    store.getState().ensureGoalTasks(clock);
    const open = tasksOf(store, goal).map((t) => t.id);
    store.getState().adjustGoalProgress(goal.id, 24);
    expect(open.map((id) => store.getState().tasks.get(id)!.deleted)).toEqual([true, true]);
    expect([...(goalOf(store, goal).closedMilestones as string[])].sort()).toEqual([...open].sort());
    expect(store.getState().ensureGoalTasks(clock)).toBe(0);

    store.getState().adjustGoalProgress(goal.id, -1);
    expect(open.map((id) => store.getState().tasks.get(id)!.deleted)).toEqual([false, false]);
    expect(goalOf(store, goal).closedMilestones).toBeNull();
  });

  it('replans from today with the amount reached and a new rate', () => {
    const store = makeStore();
    const goal = store.getState().addGoal(BOOKS)!;
    store.getState().ensureGoalTasks(clock);
    const [first, second] = tasksOf(store, goal);
    store.getState().completeTask(first!.id);
    clock = at('2025-03-05');
    store.getState().replanGoal(goal.id, { perWeek: 3 }, clock);
    const after = goalOf(store, goal);
    expect(after).toMatchObject({ perWeek: 3, replannedFrom: { date: '2025-03-05', value: 1 } });
    // The January milestone left open is past: it goes; this week's and next week's are made anew.
    expect(store.getState().tasks.get(second!.id)!.deleted).toBe(true);
    expect(tasksOf(store, goal).map((t) => [t.status, t.goalWeek, t.goalUpTo, t.goalAmount])).toEqual([
      ['done', '2024-12-30', 1, 1],
      ['open', '2025-03-03', 4, 3],
      ['open', '2025-03-10', 7, 3],
    ]);
    // The pace line starts from the replan: on its first day the resolution is on the line.
    const progress = computeGoalProgress(after, store.getState().tasks, clock);
    expect(goalForecast(progress, clock)!.daysAhead).toBe(0);
  });
});

describe('forecast and pace texts', () => {
  const goal = { id: 'g', ...BOOKS, icon: '📚', color: '#3b82f6', notes: '', active: true, archived: false, createdAt: 0, updatedAt: 0, deleted: false } as Goal;
  const now = at('2025-03-01');
  it.each([
    [0, { daysAhead: -59, perDay: 0, finishOn: null, reachesBy: 0, short: 24 }, '8 weeks behind · nothing done yet; 1 book a week finishes it'],
    [5, { daysAhead: 17, finishOn: '2025-10-15', reachesBy: null, short: null }, `2 weeks ahead · at this pace you finish on ${formatDateShort('2025-10-15', now)}`],
    [20, { daysAhead: 245, finishOn: '2025-03-13', reachesBy: null, short: null }, `35 weeks ahead · at this pace you finish on ${formatDateShort('2025-03-13', now)}`],
  ])('with %i done by 1 March', (startValue, forecast, text) => {
    const progress = computeGoalProgress({ ...goal, startValue }, [], now);
    const f = goalForecast(progress, now);
    expect(f).toMatchObject(forecast);
    expect(describeGoalPace(progress, f, now)).toBe(text);
  });

  it('tells what a slow pace reaches by the end', () => {
    const late = at('2025-09-01');
    const progress = computeGoalProgress({ ...goal, startValue: 4 }, [], late);
    const f = goalForecast(progress, late)!;
    expect(f).toMatchObject({ finishOn: null, reachesBy: 5, short: 19 });
    expect(describeGoalPace(progress, f, late)).toBe(`26 weeks behind · at this pace you reach 5 of 24 books by ${formatDateShort('2025-12-31', late)}, 19 short`);
  });

  it.each([
    [0, 'On the line'],
    [1, '1 day ahead'],
    [-13, '13 days behind'],
    [14, '2 weeks ahead'],
    [-24, '3 weeks behind'],
  ])('gap %i reads "%s"', (days, text) => expect(describePaceGap(days)).toBe(text));

  it('has no forecast outside the dates, for something to get done, or once finished', () => {
    for (const g of [goal, { ...goal, kind: 'done' as const, target: 1 }, { ...goal, startValue: 24 }]) {
      const when = g === goal ? at('2026-01-02') : now;
      expect(goalForecast(computeGoalProgress(g, [], when), when)).toBeNull();
    }
    expect(describeGoalProgress(computeGoalProgress({ ...goal, startValue: 10 }, [], now))).toBe('42% · 10 of 24 books');
    const steps = [
      { id: 'a', title: 'pack', done: true },
      { id: 'b', title: 'drive' },
    ];
    expect(describeGoalProgress(computeGoalProgress({ ...goal, kind: 'done', target: 1, steps }, [], now))).toBe('1 of 2 steps');
  });
});

describe('amounts', () => {
  afterEach(() => setLocale('en', EN_MESSAGES));
  it.each([
    ['en', 1200, '$', '$1,200'],
    ['en', -1200, '£', '-£1,200'],
    ['de', 1200, '$', '1.200 $'],
    ['de', 3, 'Bücher', '3 Bücher'],
    ['fr', 1200, '€', `${new Intl.NumberFormat('fr').format(1200)} €`],
    ['pt-BR', 1200, 'R$', 'R$ 1.200'],
    ['ja', 1200, '¥', '¥1,200'],
    ['ja', 24, '冊', '24冊'],
    ['en', 1, 'books', '1 book'],
    ['en', 2, 'books', '2 books'],
    ['en', 1, 'units', '1 unit'],
  ])('%s: %d %s reads %s', (tag, n, unit, text) => {
    setLocale(tag, EN_MESSAGES);
    expect(formatGoalAmount(n, unit)).toBe(text);
  });

  it.each([
    ['glasses', 'glass'],
    ['boxes', 'box'],
    ['lunches', 'lunch'],
    ['dishes', 'dish'],
    ['pages', 'page'],
    ['km', 'km'],
    ['bus', 'bus'],
    ['class', 'class'],
    ['$', '$'],
  ])('one of %s is one %s', (unit, one) => expect(unitFor(1, unit)).toBe(one));
});

describe('planning help', () => {
  const draft = { every: undefined as string | undefined, startDate: '2025-01-01', endDate: '2025-12-31', target: 24, startValue: 0, weekday: 0, perWeek: 1 };
  it('suggests an amount and a rhythm for the span', () => {
    expect(suggestedPerWeek(draft, at('2025-01-01'))).toBe(1);
    expect(suggestedPerWeek({ ...draft, target: 500 }, at('2025-07-01'))).toBe(20);
    expect(suggestedEvery(draft, at('2025-01-01'))).toBe('fortnight');
    expect(suggestedEvery({ ...draft, target: 520 }, at('2025-01-01'))).toBe('week');
    expect(suggestedEvery({ ...draft, target: 12 }, at('2025-01-01'))).toBe('month');
    expect(goalFinishDate(draft, at('2025-01-01'))).toEqual({ date: '2025-06-15', late: false });
    expect(goalFinishDate({ ...draft, target: 60 }, at('2025-01-01'))).toEqual({ date: '2026-02-22', late: true });
    expect(goalFinishDate({ ...draft, startValue: 24 }, at('2025-01-01'))).toBeNull();
  });

  it('offers ways back for missed milestones', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ ...BOOKS, perWeek: 2, target: 60, endDate: '2025-03-30' })!;
    store.getState().ensureGoalTasks(clock);
    clock = at('2025-02-01');
    const recovery = goalRecovery(goalOf(store, goal), store.getState().tasks, clock)!;
    expect(recovery.missed).toHaveLength(2);
    // Sundays from 2 February to 30 March: 9 left for 60 books.
    expect(recovery.periodsLeft).toBe(9);
    expect(recovery.options).toEqual([
      { kind: 'spread', patch: { perWeek: 7 } },
      { kind: 'lower', patch: { target: 18 } },
      { kind: 'extend', patch: { endDate: '2025-08-24' } },
    ]);
    store.getState().replanGoal(goal.id, recovery.options[0]!.patch, clock);
    expect(goalOf(store, goal).perWeek).toBe(7);
    expect(recovery.missed.map((m) => store.getState().tasks.get(m.id)!.deleted)).toEqual([true, true]);
    expect(goalRecovery(goalOf(store, goal), store.getState().tasks, clock)).toBeNull();
  });
});

describe('finishing', () => {
  it('finds the moment the target was reached and forgets it when progress goes back under', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ ...BOOKS, target: 2 })!;
    store.getState().ensureGoalTasks(clock);
    const [first] = tasksOf(store, goal);
    clock = at('2025-01-03', 18);
    store.getState().completeTask(first!.id);
    expect(goalFinishedAt(goalOf(store, goal), store.getState().tasks)).toBeNull();
    clock = at('2025-01-04', 8);
    store.getState().adjustGoalProgress(goal.id, 1);
    // A log entry counts at noon of its day.
    expect(goalFinishedAt(goalOf(store, goal), store.getState().tasks)).toBe(at('2025-01-04', 12));
    store.getState().adjustGoalProgress(goal.id, -1);
    expect(goalFinishedAt(goalOf(store, goal), store.getState().tasks)).toBeNull();
  });

  it('keeps figures below the target and starts them from what was done before', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ ...BOOKS, target: 5, perWeek: 4, startValue: 2 })!;
    store.getState().ensureGoalTasks(clock);
    expect([...milestoneFigures(goalOf(store, goal), store.getState().tasks).figures.values()]).toEqual([5]);
    expect(tasksOf(store, goal)).toHaveLength(1);
  });
});

describe('what other pages read', () => {
  it('cards show what this week asks and leave out what was taken off Today', () => {
    const store = makeStore();
    const read = store.getState().addGoal(BOOKS)!;
    clock += 1;
    store.getState().addGoal({ ...BOOKS, title: 'Hidden', showAllWeek: false });
    clock += 1;
    store.getState().addGoal({ title: 'Move', kind: 'done', checkIn: true, weekday: 3, startDate: '2025-01-01', endDate: '2025-12-31' });
    store.getState().ensureGoalTasks(clock);
    const cards = resolutionCards(store.getState().goals, store.getState().tasks, clock);
    expect(cards.map((c) => [c.goal.title, c.period, c.pace, c.percent])).toEqual([
      ['Read 24 books', '1 book this week · by Sun', 'On the line', 0],
      ['Move', 'Check in today', 'In progress', 0],
    ]);
    const first = tasksOf(store, read)[0]!;
    store.getState().completeTask(first.id);
    expect(resolutionCards(store.getState().goals, store.getState().tasks, clock)[0]!.period).toBe("This week's done");
  });

  it('writes the monthly pace note and knows when it is due', () => {
    const store = makeStore();
    store.getState().addGoal({ ...BOOKS, icon: '📚' });
    const paused = store.getState().addGoal({ ...BOOKS, title: 'Paused' })!;
    store.getState().updateGoal(paused.id, { active: false });
    clock = at('2025-03-01', 9);
    expect(monthlyPaceNote(store.getState().goals, store.getState().tasks, clock)).toEqual({
      title: 'Your resolutions this month',
      body: '📚 Read 24 books: 8 weeks behind · nothing done yet; 1 book a week finishes it',
    });
    expect(nextPaceNoteAt(at('2025-03-01', 8))).toBe(at('2025-03-01', 9));
    expect(nextPaceNoteAt(at('2025-03-01', 9))).toBe(at('2025-04-01', 9));
    expect(nextPaceNoteAt(at('2025-10-15', 9))).toBe(at('2025-11-01', 9));
  });
});
