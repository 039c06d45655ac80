// @vitest-environment node
// The resolutions page's own rules: a card's status line and its tolerance, the recovery choices
// and what they do to the milestones, the editor's save rules, taking progress back, and the
// shelf's stored choice. Run in every device zone: the dates are local days.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { goalRecord } from '../../tests/kit/goalRecords';
import { EN_MESSAGES, setLocale } from '../i18n';
import type { Goal } from '../model';
import { NO_GOAL_RULES, createVeskStore, setCollaborators, type VeskStore } from '../store';
import {
  SHELF_KEY,
  addProgressUndoable,
  emptyGoalForm,
  goalFormInput,
  goalFormOf,
  goalFormRefusal,
  goalFormSavable,
  goalStatusLine,
  periodMilestoneDone,
  planHint,
  readShelfChoice,
  recoveryChoices,
  removeHistoryUndoable,
  type GoalForm,
} from './goalsPage';
import { readWhole } from './amounts';
import { resolutionIntent } from './BucketBanner';
import { goalHistory } from './milestones';
import { goalRecovery } from './plan';
import { computeGoalProgress, doneBeforeApp, loggedProgress, type GoalProgress } from './progress';
import { liveGoals, openingYear } from './readers';
import { installGoalRules } from './rules';

const at = (day: string, hour = 10) => new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), hour).getTime();
const NOW = at('2026-04-01');

let clock = NOW;
const makeStore = (): VeskStore => createVeskStore({ now: () => clock });

beforeEach(() => {
  installGoalRules();
  setLocale('en', EN_MESSAGES);
  clock = NOW;
});
afterEach(() => setCollaborators({ goalRules: NO_GOAL_RULES }));

const GOAL = goalRecord({ color: '#3b82f6' });

function progress(goal: Partial<Goal>, figures: Partial<GoalProgress>): GoalProgress {
  return {
    goal: { ...GOAL, ...goal },
    done: 6,
    target: 24,
    fraction: 0.25,
    remaining: 18,
    expectedFraction: 0.25,
    paceDelta: 0,
    weeksLeft: 39,
    neededPerPeriod: 1,
    milestones: [],
    thisWeek: null,
    finished: false,
    steps: null,
    ...figures,
  };
}

describe('the status line', () => {
  it.each([
    // A quarter of a week's amount, at least 1, still counts as on track.
    // The day is the one the amount still needed reaches the target (18 Sundays from 1 April),
    // or the end when it does not in time.
    ['one a week, on the line', {}, 0, 'On track · 1 book a week finishes by Aug 2'],
    ['one a week, one ahead', {}, 1, 'Ahead by 1 book'],
    ['one a week, one behind', {}, -1, 'Behind by 1 book · 1 book a week to finish by Aug 2'],
    ['twenty a week, four behind', { perWeek: 20, unit: 'pages' }, -4, 'On track · 1 page a week finishes by Aug 2'],
    ['twenty a week, five ahead', { perWeek: 20, unit: 'pages' }, 5, 'Ahead by 5 pages'],
    ['twenty a month, one behind', { perWeek: 20, every: 'month', unit: 'pages' }, -1, 'On track · 1 page a month finishes by Dec 31'],
    ['twenty a month, two behind', { perWeek: 20, every: 'month', unit: 'pages' }, -2, 'Behind by 2 pages · 1 page a month to finish by Dec 31'],
  ])('%s', (_name, goal, paceDelta, line) => {
    expect(goalStatusLine(progress(goal, { paceDelta }), NOW)).toBe(line);
  });

  it('names the day the editor names for the same rate, for a resolution made for next year', () => {
    clock = at('2026-12-16');
    const store = makeStore();
    const goal = store.getState().addGoal({ title: 'Read', unit: 'books', target: 48, perWeek: 1, weekday: 0, startDate: '2027-01-01', endDate: '2027-12-31' })!;
    store.getState().addGoalProgress(goal.id, 0);
    const card = goalStatusLine(computeGoalProgress(goal, store.getState().tasks, clock), clock);
    expect(card).toBe('On track · 1 book a week finishes by Nov 28, 2027');
    expect(planHint(goalFormOf(goal), clock).text).toBe('1 book a week finishes on Nov 28, 2027.');
    // Once progress is counted, the editor starts from it as the card does.
    clock = at('2027-03-03');
    store.getState().addGoalProgress(goal.id, 4);
    const now = store.getState().goals.get(goal.id)!;
    const counted = computeGoalProgress(now, store.getState().tasks, clock).done - doneBeforeApp(now);
    const line = goalStatusLine(computeGoalProgress(now, store.getState().tasks, clock), clock);
    expect(line).toMatch(/^Behind by 4 books · 2 books a week to finish by /);
    const day = / by ([^·]*)$/.exec(line)![1];
    expect(planHint({ ...goalFormOf(now), perWeek: '2' }, clock, counted).text).toBe(`2 books a week finishes on ${day}.`);
  });

  it.each<[string, [string, string][], number]>([
    ['none at all', [], 2026],
    [
      'one this year and one next',
      [
        ['2026-01-01', '2026-12-31'],
        ['2027-01-01', '2027-12-31'],
      ],
      2026,
    ],
    ['only one made for next year', [['2027-01-01', '2027-12-31']], 2027],
    [
      'only last year’s',
      [
        ['2024-01-01', '2024-12-31'],
        ['2025-01-01', '2025-12-31'],
      ],
      2025,
    ],
    [
      'one two years ahead and one last year',
      [
        ['2025-01-01', '2025-12-31'],
        ['2028-01-01', '2028-06-30'],
      ],
      2028,
    ],
  ])('opens the page on a year that holds resolutions: %s', (_name, spans, year) => {
    const goals = spans.map(([startDate, endDate], i) => goalRecord({ id: `g${i}`, startDate, endDate }));
    expect(openingYear(goals, at('2026-12-16'))).toBe(year);
  });

  it('leaves archived resolutions, such as ones arriving by sync, off the page', () => {
    expect(liveGoals([goalRecord({ id: 'gone', archived: true }), goalRecord({ id: 'kept' })]).map((g) => g.id)).toEqual(['kept']);
  });

  it('says finished, or for something to get done, by when', () => {
    expect(goalStatusLine(progress({}, { finished: true, paceDelta: -9 }), NOW)).toBe('Done. Well played.');
    expect(goalStatusLine(progress({ kind: 'done', endDate: '2026-06-30' }, {}), NOW)).toBe('By Jun 30');
  });
});

describe('getting back on track', () => {
  it('offers the ways back for a resolution started three months ago with nothing done, and spreading the rest moves the milestones', () => {
    const store = makeStore();
    clock = at('2026-01-01');
    const goal = store.getState().addGoal({ ...GOAL, title: 'Read 52 books', target: 52 })!;
    store.getState().ensureGoalTasks(clock);
    clock = NOW;
    store.getState().ensureGoalTasks(clock);
    const { tasks } = store.getState();
    const recovery = goalRecovery(store.getState().goals.get(goal.id)!, tasks, NOW)!;
    expect(recovery.daysBehind).toBeGreaterThan(60);
    const { lines, choices } = recoveryChoices(store.getState().goals.get(goal.id)!, recovery, NOW);
    expect(lines[0]).toBe('Read 52 books is 13 weeks behind.');
    const spread = choices[0]!;
    expect([spread.label, spread.detail]).toEqual(['Catch up by Dec 31', `${spread.patch.perWeek as number} books a week instead of 1 book a week`]);
    expect(choices.at(-1)?.label).toBe('Just clear the missed milestones');
    store.getState().replanGoal(goal.id, spread.patch, NOW);
    const after = store.getState().goals.get(goal.id)!;
    expect(after.perWeek).toBe(spread.patch.perWeek);
    const open = computeGoalProgress(after, store.getState().tasks, NOW).thisWeek;
    expect(open?.goalAmount).toBe(spread.patch.perWeek);
  });
});

const form = (patch: Partial<GoalForm>): GoalForm => ({ ...emptyGoalForm({ startDate: '2026-04-01', endDate: '2026-12-31' }), title: 'Read', target: '24', ...patch });

describe('the editor save rules', () => {
  it.each([
    ['a counting resolution with a target', {}, true],
    ['a blank title', { title: '  ' }, false],
    ['no target', { target: '' }, false],
    ['a target of 0', { target: '0' }, false],
    ['a typed amount of 0 per period', { perWeek: '0' }, false],
    ['a start after the end', { startDate: '2027-01-01' }, false],
    ['a date that is no date', { endDate: '2026-02-30' }, false],
    ['something to get done needs no target', { kind: 'done' as const, target: '' }, true],
    ['something to get done starting after its end', { kind: 'done' as const, startDate: '2027-01-01' }, false],
  ])('%s', (_name, patch, savable) => {
    expect(goalFormSavable(form(patch), NOW)).toBe(savable);
  });

  it('says why a start after the end is refused', () => {
    expect(goalFormRefusal(form({ startDate: '2027-01-01' }))).toBe('The start date is after the end date.');
    expect(goalFormRefusal(form({}))).toBeNull();
  });

  it('saves a new counting resolution with the defaults filled in', () => {
    expect(goalFormInput(form({ startValue: '3' }), 0, NOW)).toMatchObject({ title: 'Read', milestoneTitle: 'Read', unit: 'units', target: 24, startValue: 3, every: 'month', perWeek: 3 });
  });

  it('saves something to get done with its cleaned steps and a weekly rhythm', () => {
    const input = goalFormInput(form({ kind: 'done', steps: [{ title: ' Draft ' }, { title: '   ' }], checkIn: true }), 0, NOW);
    expect(input).toMatchObject({ milestoneTitle: 'Read', every: 'week', checkIn: true });
    expect(input.steps?.map((s) => s.title)).toEqual(['Draft']);
  });

  it('keeps the amount a resolution counts when it is opened and saved unchanged', () => {
    const goal = { ...GOAL, startValue: 9, progressLog: [{ id: 'a', date: '2026-02-01', amount: 4 }] } as Goal;
    const input = goalFormInput(goalFormOf(goal), loggedProgress(goal), NOW);
    expect(input).toMatchObject({ startValue: 9, target: 24, perWeek: 1, milestoneTitle: 'Read', unit: 'books' });
  });
});

describe('taking progress back', () => {
  it('undoes an added amount, leaving the resolution as it was', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ ...GOAL, startValue: 2 })!;
    const before = store.getState().goals.get(goal.id)!;
    const added = addProgressUndoable(store.getState, goal.id, 3, NOW)!;
    expect(store.getState().goals.get(goal.id)!.startValue).toBe(5);
    added.undo();
    expect({ ...store.getState().goals.get(goal.id)!, updatedAt: 0, progressLog: undefined }).toEqual({ ...before, updatedAt: 0, progressLog: undefined });
    expect(addProgressUndoable(store.getState, goal.id, 0, NOW)).toBeNull();
  });

  // Only the addition that reaches the target is followed by the celebration (and the toast again after it).
  it.each([
    ['short of the target', 20, 3, false],
    ['reaching it exactly', 20, 4, true],
    ['going past it', 20, 9, true],
    ['already finished before', 24, 1, false],
  ])('an addition %s says whether it finished the resolution', (_name, startValue, amount, finished) => {
    const store = makeStore();
    const goal = store.getState().addGoal({ ...GOAL, target: 24, startValue })!;
    expect(addProgressUndoable(store.getState, goal.id, amount, NOW)?.finished).toBe(finished);
  });

  it('removes a history entry and writes the whole record back on Undo', () => {
    const store = makeStore();
    const goal = store.getState().addGoal(GOAL)!;
    store.getState().addGoalProgress(goal.id, 2);
    store.getState().addGoalProgress(goal.id, 5);
    const before = store.getState().goals.get(goal.id)!;
    const [newest] = goalHistory(before, store.getState().tasks);
    const undo = removeHistoryUndoable(store.getState, before, newest!);
    expect(store.getState().goals.get(goal.id)!.startValue).toBe(before.startValue - newest!.amount);
    undo();
    expect({ ...store.getState().goals.get(goal.id)!, updatedAt: 0 }).toEqual({ ...before, updatedAt: 0 });
  });

  it("takes a ticked milestone's credit back, reopening the period, and gives it back on Undo", () => {
    const store = makeStore();
    const goal = store.getState().addGoal(GOAL)!;
    store.getState().ensureGoalTasks(NOW);
    const open = computeGoalProgress(store.getState().goals.get(goal.id)!, store.getState().tasks, NOW).thisWeek!;
    store.getState().completeTask(open.id);
    const ticked = store.getState().tasks.get(open.id)!;
    const entry = goalHistory(store.getState().goals.get(goal.id)!, store.getState().tasks).find((e) => e.kind === 'milestone')!;
    const undo = removeHistoryUndoable(store.getState, store.getState().goals.get(goal.id)!, entry);
    expect(computeGoalProgress(store.getState().goals.get(goal.id)!, store.getState().tasks, NOW).done).toBe(0);
    undo();
    expect({ ...store.getState().tasks.get(open.id)!, updatedAt: 0 }).toEqual({ ...ticked, updatedAt: 0 });
  });
});

describe("the shelf's stored choice", () => {
  const storage = (text: string | null) => ({ getItem: (key: string) => (key === SHELF_KEY ? text : null) });
  it.each([
    ['{"open":false,"at":5}', { open: false, at: 5 }],
    ['{"open":"no","at":5}', null],
    ['{"open":true}', null],
    ['[1,2]', null],
    ['not json', null],
    [null, null],
  ])('%s reads as %j', (text, choice) => {
    expect(readShelfChoice(storage(text))).toEqual(choice);
  });
});

describe('numbers as the language writes them', () => {
  afterEach(() => setLocale('en', EN_MESSAGES));

  it.each<[string, string, number | null]>([
    ['en', '2000', 2000],
    ['en', '2,000', 2000],
    ['en', '2.000', null],
    ['en', '2.5', null],
    ['de', '2.000', 2000],
    ['de', '2,000', null],
    ['de', '12.000.000', 12000000],
    ['fr', '2\u202f000', 2000],
    ['fr', '2 000', 2000],
    ['fr', '2.000', null],
    ['ja', '2,000', 2000],
    ['en', 'lots', null],
  ])('%s reads “%s” as %s', (tag, text, value) => {
    setLocale(tag, EN_MESSAGES);
    expect(readWhole(text)).toBe(value);
  });

  it('saves what German reads and says why it cannot save what it cannot read', () => {
    setLocale('de', EN_MESSAGES);
    const form = { ...emptyGoalForm({ startDate: '2026-01-01', endDate: '2026-12-31' }), title: 'Sparen', unit: '€', target: '2.000' };
    expect(goalFormInput(form, 0, NOW).target).toBe(2000);
    const unreadable = { ...form, target: '2,000' };
    expect(goalFormSavable(unreadable, NOW)).toBe(false);
    expect(goalFormRefusal(unreadable)).toBe('“2,000” is not a whole number. Write one like 2.000.');
    expect(goalFormRefusal({ ...form, perWeek: '1,5' })).toBe('“1,5” is not a whole number. Write one like 2.000.');
  });
});

describe('the card’s period line', () => {
  it('says this period’s milestone is done only when it had one and it is done', () => {
    const store = makeStore();
    const goal = store.getState().addGoal({ title: 'Read', unit: 'books', target: 24, perWeek: 1, weekday: 0, startDate: '2026-01-01', endDate: '2026-12-31' })!;
    const of = () => computeGoalProgress(store.getState().goals.get(goal.id)!, store.getState().tasks, clock);
    expect(periodMilestoneDone(of(), clock)).toBe(false);
    store.getState().ensureGoalTasks(clock);
    const thisWeek = of().thisWeek!;
    store.getState().completeTask(thisWeek.id);
    expect(periodMilestoneDone(of(), clock)).toBe(true);
  });
});

describe('making a bucket item a resolution', () => {
  it.each([
    ['in December, for the year being planned', '2026-12-16', 2027],
    ['in the middle of the year, for this one', '2026-06-10', 2026],
  ])('%s', (_name, day, year) => {
    expect(resolutionIntent({ id: 'bucketItem01', name: 'Run a marathon' }, at(day))).toEqual({ year, title: 'Run a marathon', bucketId: 'bucketItem01' });
  });
});
