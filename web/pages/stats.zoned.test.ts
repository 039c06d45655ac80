import { beforeAll, describe, expect, it } from 'vitest';
import { addDays } from '../model';
import { ALL_STATS, STATS_MAX_DAYS, computeStats, statsRange, validStatsScope } from '../review';
import { at, done, focus, habit, habitLog, list, stateOf, task } from '../../tests/kit/reviewRecords';
import { loadReview } from './reviewLinks';

beforeAll(async () => {
  await loadReview();
});

const TODAY = '2026-03-30';
const NOW = at(TODAY, '18:00');

describe('the range', () => {
  it('lays out one day per date, oldest first, and swaps a reversed range', () => {
    expect(computeStats(stateOf({}), 7, NOW).days.map((d) => d.date)).toEqual(['2026-03-24', '2026-03-25', '2026-03-26', '2026-03-27', '2026-03-28', '2026-03-29', '2026-03-30']);
    expect(computeStats(stateOf({}), { from: '2026-03-10', to: '2026-03-01' }, NOW).days).toHaveLength(10);
  });

  it('"All time" of an account older than ten years ends today', () => {
    const state = stateOf({ tasks: [task('Old', { createdAt: at('2012-01-01') }), done('Today', TODAY)] });
    const range = statsRange('all', state, NOW);
    expect(range).toEqual({ from: '2012-01-01', to: TODAY });
    const stats = computeStats(state, range, NOW);
    expect(stats.days).toHaveLength(STATS_MAX_DAYS);
    expect(stats.days.at(-1)).toMatchObject({ date: TODAY, completed: 1 });
    expect(stats.days[0]!.date).toBe(addDays(TODAY, -(STATS_MAX_DAYS - 1)));
  });

  it.each([
    ['7d', '2026-03-24'],
    ['30d', '2026-03-01'],
    ['90d', '2025-12-31'],
    ['year', '2025-03-31'],
    ['nonsense', '2026-03-24'],
  ])('preset %s starts on %s', (preset, from) => {
    expect(statsRange(preset, stateOf({}), NOW)).toEqual({ from, to: TODAY });
  });
});

describe('the figures', () => {
  it.each([
    ['counts from yesterday when nothing is done yet today', ['2026-03-27', '2026-03-28', '2026-03-29'], 3],
    ['counts today when something is done today', ['2026-03-29', '2026-03-30'], 2],
    ['is 0 when yesterday had nothing either', ['2026-03-27', '2026-03-28'], 0],
  ])('the completion streak %s', (_, days, streak) => {
    const state = stateOf({ tasks: days.map((d, i) => done(`T${i}`, d)) });
    expect(computeStats(state, 7, NOW).completionStreak).toBe(streak);
  });

  it('counts a task deleted in the range as dropped', () => {
    const state = stateOf({
      tasks: [
        done('a', '2026-03-25'),
        done('b', '2026-03-26'),
        done('c', '2026-03-27'),
        task('gone', { deleted: true, updatedAt: at('2026-03-26') }),
        task('long gone', { deleted: true, updatedAt: at('2025-01-01') }),
      ],
    });
    const stats = computeStats(state, 7, NOW);
    expect([stats.droppedInRange, stats.droppedTotal, stats.finishRate]).toEqual([1, 2, 0.75]);
  });

  it('takes the upper middle of the estimate samples', () => {
    const tasks = [0.8, 1.2, 2.0, 3.0].map((r, i) => done(`T${i}`, '2026-03-26', { durationMinutes: 50 }));
    const sessions = tasks.map((t, i) => focus('2026-03-26', 50 * [0.8, 1.2, 2.0, 3.0][i]!, { taskId: t.id }));
    const stats = computeStats(stateOf({ tasks, focusSessions: sessions }), 7, NOW);
    expect([stats.estimateSamples, stats.estimateRatio, stats.plannedMinutesInRange]).toEqual([4, 2, 200]);
  });

  it('with a list scope counts only that list and its tasks’ focus', () => {
    const work = list('Work');
    const inWork = done('w', '2026-03-26', { listId: work.id });
    const state = stateOf({ lists: [work], tasks: [inWork, done('inbox', '2026-03-26')], focusSessions: [focus('2026-03-26', 25, { taskId: inWork.id }), focus('2026-03-26', 40)] });
    const scoped = computeStats(state, 7, NOW, { kind: 'list', id: work.id });
    expect([scoped.completedInRange, scoped.focusMinutesInRange]).toEqual([1, 25]);
    const all = computeStats(state, 7, NOW);
    expect([all.completedInRange, all.focusMinutesInRange]).toEqual([2, 65]);
    expect(all.hoursByList.map((e) => [e.name, e.minutes])).toEqual([
      ['Inbox', 40],
      ['Work', 25],
    ]);
  });

  it('counts an open task overdue once its day or its time has passed', () => {
    const due = (date: string, time: string | null) => task(`${date} ${time}`, { due: { date, time } });
    const state = stateOf({
      tasks: [
        due(TODAY, '11:00'),
        due('2026-03-29', null),
        due(TODAY, '17:59'),
        due(TODAY, '18:30'),
        due(TODAY, null),
        due('2026-03-31', '08:00'),
        done('late but done', TODAY, { due: { date: '2026-03-20', time: null } }),
      ],
    });
    expect([computeStats(state, 7, NOW).overdue, computeStats(state, 7, NOW).openTotal]).toEqual([3, 6]);
  });

  it('counts due habit days up to today, from the day each habit existed', () => {
    const water = habit('Water', { createdAt: at('2026-03-27') });
    const state = stateOf({ habits: [water], habitLogs: [habitLog(water, '2026-03-27'), habitLog(water, '2026-03-29')] });
    const stats = computeStats(state, { from: '2026-03-24', to: '2026-04-02' }, NOW);
    expect(stats.days.map((d) => `${d.habitsDone}/${d.habitsDue}`).join(' ')).toBe('0/0 0/0 0/0 1/1 0/1 1/1 0/1 0/0 0/0 0/0');
    expect(stats.habitRateInRange).toBe(0.5);
  });
});

describe('a stored scope', () => {
  const work = list('Work');
  const lists = new Map([[work.id, work]]);
  it.each([
    [
      { kind: 'list', id: work.id },
      { kind: 'list', id: work.id },
    ],
    [{ kind: 'list', id: 'deleted1' }, ALL_STATS],
    [{ kind: 'folder', id: 'nofolder' }, ALL_STATS],
    [{ kind: 'inbox' }, { kind: 'inbox' }],
    ['garbage', ALL_STATS],
    [null, ALL_STATS],
  ])('%j reads as %j', (stored, scope) => {
    expect(validStatsScope(stored, lists, [])).toEqual(scope);
  });
});
