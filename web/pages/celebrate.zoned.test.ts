// Experience, achievements and celebrations with the real resolution rules linked in.
import { beforeAll, describe, expect, it } from 'vitest';
import {
  bucketCelebration,
  bucketMomentsBetween,
  celebrationsDue,
  computeAchievements,
  computeXp,
  goalCelebration,
  goalFinish,
  goalMoment,
  goalMomentsBetween,
  looksThroughMarks,
  momentLookInSteps,
  offersTrophyIcon,
  type GoalStanding,
} from '../celebrate';
import { addDays, fromDateStr, PATCH_MAX, type Goal, type List, type Task } from '../model';
import { RecordMap, createVeskStore } from '../store';
import { at, done, focus, goal, habit, habitLog, list, stateOf, task } from '../../tests/kit/reviewRecords';
import { loadCelebrate } from './celebrateLinks';

beforeAll(async () => {
  await loadCelebrate();
});

const NOW = at('2026-03-30', '18:00');
/** The milestone that finishes a resolution, ticked on a day. */
const milestone = (of: Goal, day: string, patch: Partial<Task> = {}) => done(`${of.title} step`, day, { goalId: of.id, goalAmount: 1, ...patch });

/** A state the moments compare, with no imports waiting to be sent. */
const momentsOf = (records: Parameters<typeof stateOf>[0]) => ({ ...stateOf(records), imported: new Map<string, true>() });

const bucketItem = (name: string, patch: Partial<List> = {}) => list(name, { bucket: true, icon: '🌌', ...patch });

describe('experience points over the account', () => {
  it('counts what was earned and leaves out imports, device-only lists, doubles and deletions', () => {
    const phone = list('Phone only', { deviceOnly: true });
    const water = habit('Water');
    const gone = habit('Gone', { deleted: true });
    const run = goal('Run once');
    const item = bucketItem('Northern lights', { bucketDoneAt: at('2026-03-30', '09:00'), createdAt: at('2026-01-01') });
    const phoneTask = done('Secret', '2026-03-30', { listId: phone.id });
    const state = stateOf({
      lists: [phone, item],
      tasks: [
        done('On time', '2026-03-10', { due: { date: '2026-03-10', time: null } }),
        done('Late', '2026-03-11', { due: { date: '2026-03-10', time: null } }),
        done('No due', '2026-03-30'),
        done('Imported', '2026-03-30', { importedDone: true }),
        done('Binned', '2026-03-30', { deleted: true }),
        phoneTask,
        milestone(run, '2026-03-30'),
      ],
      habits: [water, gone],
      habitLogs: [habitLog(water, '2026-03-29'), habitLog(water, '2026-03-30'), habitLog(water, '2026-03-30'), habitLog(water, '2026-03-28', 0), habitLog(gone, '2026-03-30')],
      focusSessions: [focus('2026-03-30', 25), focus('2026-03-30', 30, { kind: 'break' }), focus('2026-03-30', 60, { taskId: phoneTask.id })],
      goals: [run],
    });
    const xp = computeXp(state, NOW);
    expect(xp.breakdown).toEqual({ tasks: 15 + 10 + 10 + 10, habits: 10, focus: 5, resolutions: 150, bucket: 100 });
    expect(xp.xp).toBe(45 + 10 + 5 + 150 + 100);
    // Today: the task and the milestone, one habit day, the focus, the resolution and the item.
    expect(xp.today).toBe(10 + 10 + 5 + 5 + 150 + 100);
    // 310 XP is level 4 (from 300); the 30 earned before today were level 1.
    expect([xp.level, xp.startLevel, xp.title, xp.levelXp, xp.levelSpan]).toEqual([4, 1, 'Starter', 10, 200]);
  });
});

describe('achievements', () => {
  it('lists all twenty in order and earns them from what really happened', () => {
    const phone = list('Phone only', { deviceOnly: true });
    const first = done('First real', '2026-02-03');
    const run = goal('Run once');
    const item = bucketItem('Dolphins', { createdAt: at('2026-01-05'), bucketDoneAt: at('2026-03-01') });
    const state = stateOf({
      lists: [phone, item],
      tasks: [done('Imported earlier', '2026-01-10', { importedDone: true }), done('Phone', '2026-01-20', { listId: phone.id }), first, milestone(run, '2026-03-15')],
      goals: [run, goal('Read', { createdAt: at('2026-01-01') })],
    });
    const list20 = computeAchievements(state, { user: { createdAt: at('2025-03-30', '09:00') }, strictEncryption: true, importedFrom: null }, NOW);
    expect(list20.map((a) => a.id)).toEqual([
      'first-task',
      'tasks-100',
      'tasks-1000',
      'streak-7',
      'year-1',
      'year-3',
      'streak-30',
      'habit-first',
      'habit-30',
      'focus-10h',
      'focus-100h',
      'strict',
      'import',
      'planner',
      'resolution-set',
      'resolution-1',
      'resolution-5',
      'bucket-first',
      'bucket-1',
      'bucket-5',
    ]);
    const byId = new Map(list20.map((a) => [a.id, a]));
    expect(byId.get('first-task')).toMatchObject({ earned: true, earnedAt: first.completedAt, title: 'First tick', kind: 'activity', icon: 'tasks' });
    expect(byId.get('tasks-100')).toMatchObject({ earned: false, earnedAt: null, progress: 0.02 });
    expect(byId.get('year-1')).toMatchObject({ earned: true, kind: 'account', progress: 1 });
    expect(byId.get('year-3')?.progress).toBeCloseTo(1 / 3, 2);
    expect(byId.get('strict')).toMatchObject({ earned: true, progress: 1 });
    expect(byId.get('import')).toMatchObject({ earned: false, progress: 0 });
    expect(byId.get('resolution-set')).toMatchObject({ earned: true, earnedAt: at('2026-01-01') });
    expect(byId.get('resolution-1')).toMatchObject({ earned: true, earnedAt: at('2026-03-15', '15:00') });
    expect(byId.get('resolution-5')?.progress).toBeCloseTo(0.2);
    expect(byId.get('bucket-1')).toMatchObject({ earned: true, earnedAt: at('2026-03-01') });
  });

  it('earns nothing from imported completions alone', () => {
    const state = stateOf({ tasks: [done('Old', '2026-01-10', { importedDone: true })] });
    const [first] = computeAchievements(state, { user: null, strictEncryption: false, importedFrom: 'csv' }, NOW);
    expect(first).toMatchObject({ id: 'first-task', earned: false, progress: 0 });
  });
});

describe('which celebrations are due', () => {
  const finishedDaysAgo = (days: number, patch: Partial<Goal> = {}) => {
    const g = goal(`Finished ${days} days ago`, patch);
    return { goal: g, step: milestone(g, addDays('2026-03-30', -days)) };
  };
  const due = (...made: ReturnType<typeof finishedDaysAgo>[]) => {
    const state = stateOf({ goals: made.map((m) => m.goal), tasks: made.map((m) => m.step) });
    return celebrationsDue(state.goals, state.tasks, NOW).map((f) => f.goal.title);
  };

  it.each<[string, number, Partial<Goal>, boolean]>([
    ['a finish today', 0, {}, true],
    ['a finish 13 days ago', 13, {}, true],
    ['a finish 15 days ago', 15, {}, false],
    ['one celebrated on another device', 1, { celebratedAt: at('2026-03-29') }, false],
    ['a deleted one', 1, { deleted: true }, false],
  ])('%s', (_, days, patch, isDue) => expect(due(finishedDaysAgo(days, patch))).toHaveLength(isDue ? 1 : 0));

  it('shows the older of two finishes first', () => {
    expect(due(finishedDaysAgo(1), finishedDaysAgo(3))).toEqual(['Finished 3 days ago', 'Finished 1 days ago']);
  });
});

describe('a finished resolution', () => {
  it.each<[string, RegExp]>([
    ['2026-04-20', /^Finished 3 weeks early$/],
    ['2026-04-12', /^Finished 13 days early$/],
    ['2026-03-31', /^Finished a day early$/],
    ['2026-03-30', /^Finished right on time$/],
    // Late: the finish day itself, in the platform's order of day and month.
    ['2026-03-25', /^Finished on (30 March|March 30)$/],
  ])('ending %s: %s', (endDate, timing) => {
    const g = goal('Run', { endDate, target: 12, unit: 'runs' });
    expect(goalFinish(g, [], NOW).timing).toMatch(timing);
  });

  it('counts its weeks and milestones, earns 150 XP and names its pictures by the finish day', () => {
    const g = goal('Run twelve times', { target: 12, startDate: '2026-01-05', finishNote: '  Legs of steel  ' });
    const steps = [milestone(g, '2026-02-01'), milestone(g, '2026-03-30'), milestone(g, '2026-03-01', { deleted: true })];
    const finish = goalFinish(g, steps, NOW);
    expect(finish.weeks).toBe(12);
    expect(finish.stats.map((s) => `${s.value} ${s.label}`)).toEqual(['12 weeks', '2 milestones', '+150 XP']);
    const c = goalCelebration(finish);
    expect(c).toMatchObject({ kind: 'goal', xp: 150, quote: 'Legs of steel', line: '12 runs · Finished 39 weeks early', eyebrow: 'Resolution complete' });
    expect(c.card.stats).toHaveLength(2);
    expect(c.card.eyebrow).toBe('My 2026 resolution');
    expect([c.fileName('feed'), c.fileName('story')]).toEqual(['quorvane-resolution-2026-03-30.jpg', 'quorvane-resolution-2026-03-30-story.jpg']);
  });

  it.each<[string, 'goal' | 'bucket', number | undefined, boolean]>([
    ['the first finished resolution', 'goal', 1, true],
    ['the second', 'goal', 2, false],
    ['a bucket-list item', 'bucket', 1, false],
    ['a count not known', 'goal', undefined, false],
  ])('offers the trophy icon for %s: %s', (_, kind, finished, offered) => expect(offersTrophyIcon({ kind }, finished)).toBe(offered));

  it('starts from its creation when its start date lies after the finish', () => {
    const g = goal('Early bird', { startDate: '2026-06-01', createdAt: at('2026-03-16') });
    expect(goalFinish(g, [], NOW)).toMatchObject({ start: '2026-03-16', weeks: 2 });
  });
});

describe('a ticked-off bucket-list item', () => {
  it.each<[number, string]>([
    [1, '1 day on the list'],
    [13, '13 days on the list'],
    [14, '2 weeks on the list'],
    [60, '9 weeks on the list'],
    [61, '2 months on the list'],
    [729, '24 months on the list'],
    [730, '2 years on the list'],
  ])('%d days after it was added shows %s', (days, text) => {
    const item = bucketItem('Surf', { createdAt: fromDateStr(addDays('2026-03-30', -days)).getTime() + 3_600_000, bucketDoneAt: NOW });
    const c = bucketCelebration(item, [])!;
    expect(c.stats.map((s) => `${s.value} ${s.label}`)).toEqual([text, '+100 XP']);
    expect(c.fileName('story')).toBe('quorvane-bucket-list-2026-03-30-story.jpg');
  });

  it('is not celebrated while it is not ticked off', () => expect(bucketCelebration(bucketItem('Later'), [])).toBeNull());
});

describe('moments on the way', () => {
  const standing = (done: number, daysAhead: number | null = null, target = 10): GoalStanding => ({ done, target, fraction: done / target, finished: done >= target, daysAhead });
  const plain = goal('Read');

  it.each<[string, Pick<Goal, 'kind'>, GoalStanding, GoalStanding, string | null]>([
    ['40 % to 60 %', plain, standing(4), standing(6), 'halfway'],
    ['a step below half', plain, standing(1), standing(2), 'milestone'],
    ['back from 8 days behind', plain, standing(2, -8), standing(3, 0), 'backOnPace'],
    ['from 6 days behind', plain, standing(2, -6), standing(3, 1), 'milestone'],
    ['the first step from behind', plain, standing(0, -8), standing(1, 0), 'milestone'],
    ['nothing more done', plain, standing(3), standing(3), null],
    ['the finishing step', plain, standing(9), standing(10), null],
    ['a resolution to just do', { kind: 'done' }, standing(0, null, 1), standing(1, null, 2), null],
  ])('%s', (_, g, before, after, moment) => expect(goalMoment(g, before, after)).toBe(moment));

  it('follows local edits only: the same tick arriving by sync gives nothing', () => {
    const g = goal('Read ten books', { target: 10 });
    const open = task('Book 5', { goalId: g.id, goalAmount: 1 });
    const earlier = [1, 2, 3, 4].map((n) => milestone(g, '2026-03-01', { title: `Book ${n}` }));
    const ticked = { ...open, status: 'done' as const, completedAt: NOW };
    const prev = { ...momentsOf({ goals: [g], tasks: [...earlier, open] }), dirty: new Map<string, true>() };
    const next = { ...momentsOf({ goals: [g], tasks: [...earlier, ticked] }) };
    const local = goalMomentsBetween(prev, { ...next, dirty: new Map([[`tasks:${open.id}`, true as const]]) }, NOW);
    expect(local.map((m) => [m.moment, m.text])).toEqual([['halfway', 'Halfway there: 5 of 10 runs']]);
    expect(goalMomentsBetween(prev, { ...next, dirty: new Map() }, NOW)).toEqual([]);
  });

  it.each<[number, number, string]>([
    // steps in all, done before the tick, moment
    [3, 1, 'milestone'],
    [4, 1, 'halfway'],
    [4, 2, 'milestone'],
    [4, 3, 'milestone'],
  ])('an item of %d steps with %d done gets a %s', (total, doneBefore, moment) => {
    const item = bucketItem('Learn piano');
    const steps = Array.from({ length: total }, (_, i) => (i < doneBefore ? done(`Step ${i}`, '2026-03-01', { listId: item.id }) : task(`Step ${i}`, { listId: item.id })));
    const tick = steps[doneBefore]!;
    const after = steps.map((s) => (s === tick ? { ...s, status: 'done' as const, completedAt: NOW } : s));
    const prev = { ...momentsOf({ lists: [item], tasks: steps }), dirty: new Map<string, true>() };
    const next = { ...momentsOf({ lists: [item], tasks: after }), dirty: new Map([[`tasks:${tick.id}`, true as const]]) };
    expect(bucketMomentsBetween(prev, next).map((m) => m.moment)).toEqual(doneBefore + 1 === total ? ['milestone'] : [moment]);
  });

  it('takes no finished task an import brings for a step, into a bucket item or towards a resolution', () => {
    const item = bucketItem('Learn piano');
    const g = goal('Read ten books', { target: 10 });
    const steps = Array.from({ length: 4 }, (_, i) => task(`Step ${i}`, { listId: item.id }));
    // The import's list of the same name is the item's list; its finished tasks come in finished.
    const imported = [done('Imported step', '2026-03-01', { listId: item.id, importedDone: true }), done('Imported book', '2026-03-01', { goalId: g.id, goalAmount: 1, importedDone: true })];
    const prev = { ...momentsOf({ lists: [item], goals: [g], tasks: steps }), dirty: new Map<string, true>() };
    const next = { ...momentsOf({ lists: [item], goals: [g], tasks: [...steps, ...imported] }), dirty: new Map(imported.map((t) => [`tasks:${t.id}`, true as const])) };
    expect(bucketMomentsBetween(prev, next)).toEqual([]);
    expect(goalMomentsBetween(prev, next, NOW)).toEqual([]);
  });

  it('finds the tick among thousands of edits not yet sent when the maps are the store’s, and only the tick', () => {
    const item = bucketItem('Learn piano');
    const steps = Array.from({ length: 4 }, (_, i) => task(`Step ${i}`, { listId: item.id }));
    // An import not yet sent: thousands of marked tasks, some done, none of them changed now.
    const imported = Array.from({ length: 3000 }, (_, i) => (i % 3 ? task(`Imported ${i}`) : done(`Imported ${i}`, '2026-03-01', { listId: item.id })));
    const marks = new Map(imported.map((t) => [`tasks:${t.id}`, true as const]));
    const tick = { ...steps[0]!, status: 'done' as const, completedAt: NOW };
    const before = RecordMap.from(new Map([...steps, ...imported].map((t) => [t.id, t])));
    const base = momentsOf({ lists: [item] });
    const prev = { ...base, tasks: before, dirty: marks };
    const next = { ...base, tasks: before.with(tick.id, tick), dirty: new Map([...marks, [`tasks:${tick.id}`, true as const]]) };
    expect(bucketMomentsBetween(prev, next).map((m) => m.moment)).toEqual(['milestone']);
    expect(bucketMomentsBetween(prev, { ...next, dirty: marks })).toEqual([]);
  });

  // Thousands: more than two versions of the tasks map tell apart.
  const THOUSANDS = PATCH_MAX + 1_000;

  it.each([
    ['a few tasks', 3, false],
    ['thousands of tasks', THOUSANDS, true],
  ])('takes no step from a restore of %s bringing a finished one back, and the next tick counts', (_, restoredCount, throughMarks) => {
    const store = createVeskStore();
    const item = store.getState().addBucketItem({ title: 'Learn piano' });
    const steps = Array.from({ length: 4 }, (_, i) => store.getState().addTask({ title: `Step ${i}`, listId: item.id })!);
    const before = store.getState();
    // The backup holds the item's first step finished, and other tasks besides.
    const finished = { ...steps[0]!, status: 'done' as const, completedAt: NOW };
    const others = Array.from({ length: restoredCount - 2 }, (_, i) => ({ ...steps[1]!, id: `restored${i}`, title: `Restored ${i}`, listId: null }));
    expect(store.getState().applyRestore({ rows: { tasks: [finished, steps[1]!, ...others] }, settingsPatch: null }).failed).toBeNull();
    const restored = store.getState();
    expect(restored.tasks.get(finished.id)?.status).toBe('done');
    expect(looksThroughMarks(before, restored)).toBe(throughMarks);
    expect(bucketMomentsBetween(before, restored)).toEqual([]);
    // A step ticked afterwards, its task among the restore's marks, is the person's own.
    store.getState().completeTask(steps[1]!.id);
    expect(bucketMomentsBetween(restored, store.getState()).map((m) => m.moment)).toEqual(['halfway']);
  });

  it('looks through the marks of a change the maps cannot tell apart in steps, and finds the tick among them', () => {
    const item = bucketItem('Learn piano');
    const steps = Array.from({ length: 4 }, (_, i) => task(`Step ${i}`, { listId: item.id }));
    // A restore of thousands of tasks in the same change as the tick.
    const restored = Array.from({ length: THOUSANDS }, (_, i) => task(`Restored ${i}`));
    const tick = { ...steps[0]!, status: 'done' as const, completedAt: NOW };
    const base = momentsOf({ lists: [item] });
    const prev = { ...base, tasks: RecordMap.from(new Map(steps.map((t) => [t.id, t]))), dirty: new Map<string, true>() };
    const after = [tick, ...steps.slice(1), ...restored];
    const next = { ...base, tasks: RecordMap.from(new Map(after.map((t) => [t.id, t]))), dirty: new Map([tick, ...restored].map((t) => [`tasks:${t.id}`, true as const])) };
    expect(looksThroughMarks(prev, next)).toBe(true);
    const look = momentLookInSteps(prev, next);
    let yields = 0;
    while (!look.next().done) yields++;
    expect(yields).toBeGreaterThan(1);
    expect(bucketMomentsBetween(prev, next).map((m) => m.moment)).toEqual(['milestone']);
  });
});
