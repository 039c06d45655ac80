// The year in review built with the real habit, resolution and experience rules linked in.
import { beforeAll, describe, expect, it } from 'vitest';
import { DEFAULT_REVIEW_EXPORT, formatDateLong, formatDateShort, formatDayMonth, type Task } from '../model';
import { computeYearReview, yearReviewMarkdown, yearReviewNudge, yearReviewYear, yearReviewYears, type YearReview } from '../review';
import { at, done, focus, habit, habitLog, list, note, stateOf, task } from '../../tests/kit/reviewRecords';
import { loadReview } from './reviewLinks';

beforeAll(async () => {
  await loadReview();
});

// After the year: every number is final.
const AFTER = at('2027-01-10', '12:00');
const DAY_MS = 86_400_000;
const OPTIONS = { name: null, export: DEFAULT_REVIEW_EXPORT } as const;

const year = (tasks: readonly Task[], extra: Parameters<typeof stateOf>[0] = {}): YearReview => computeYearReview(stateOf({ tasks, ...extra }), 2026, AFTER);

/** `count` completions on consecutive days from 1 March, at the given local times in turn. */
function completions(count: number, times: readonly string[]): Task[] {
  return Array.from({ length: count }, (_, i) => {
    const day = new Date(2026, 2, 1 + i);
    const date = `2026-${String(day.getMonth() + 1).padStart(2, '0')}-${String(day.getDate()).padStart(2, '0')}`;
    return done(`Task ${i}`, date, { completedAt: at(date, times[i % times.length]!), createdAt: at('2026-02-01') });
  });
}

describe('the year offered', () => {
  it.each([
    ['in December this year', at('2026-12-01', '00:30'), 2026],
    ['in January last year', at('2027-01-31', '23:30'), 2026],
    ['in February none', at('2027-02-01', '00:30'), null],
    ['in March none', at('2026-03-15'), null],
  ])('%s', (_, now, offered) => {
    expect(yearReviewYear(now)).toBe(offered);
  });

  it('nudges after a month of use while a year is offered', () => {
    const now = at('2026-12-15');
    expect(yearReviewNudge(now - 30 * DAY_MS, now)).toBe(true);
    expect(yearReviewNudge(now - 29 * DAY_MS, now)).toBe(false);
    expect(yearReviewNudge(0, now)).toBe(false);
    expect(yearReviewNudge(at('2026-01-01'), at('2026-03-15'))).toBe(false);
  });

  it('pages from the year of the first task to the offered year', () => {
    const state = stateOf({ tasks: [task('First', { createdAt: at('2024-05-01') })] });
    expect(yearReviewYears(state, at('2027-01-05'))).toEqual([2024, 2025, 2026]);
    expect(yearReviewYears(stateOf({}), at('2026-03-15'))).toEqual([2026]);
  });
});

describe('a year in review', () => {
  it('an empty year is a fresh start with no story', () => {
    const review = year([]);
    expect(review.headline).toBe('Your 2026: a fresh start. Nothing ticked off yet, and that is fine.');
    expect(review.highlights).toEqual([]);
    expect([review.bestDay, review.busiestMonth, review.mostCommonTask, review.timeOfDay.kind]).toEqual([null, null, null, null]);
  });

  it('reads the time of day only from twenty completions', () => {
    const nineteen = year(completions(19, ['22:30']));
    expect(nineteen.timeOfDay.kind).toBeNull();
    expect(nineteen.highlights.some((h) => h.includes('Night owl'))).toBe(false);
    // Seven of twenty after 21:00 is a share of 0.35, the night's threshold; the rest fall in the daytime.
    const twenty = year(completions(20, ['21:30', '12:00', '12:00']));
    expect(twenty.timeOfDay).toMatchObject({ kind: 'night', label: 'Night owl', night: 0.35 });
    expect(twenty.highlights).toContain('Night owl: 35% of your tasks were ticked off after 9 pm.');
  });

  it('counts titles that differ only in case and spacing as one repeated task, shown as first written', () => {
    const tasks = [
      done('Water the plants', '2026-04-01'),
      done('  water  THE plants ', '2026-04-08'),
      done('WATER the Plants', '2026-04-15'),
      done('Call mum', '2026-04-02'),
      done('Call mum', '2026-04-03'),
    ];
    expect(year(tasks).mostCommonTask).toEqual({ title: 'Water the plants', times: 3 });
    expect(year(tasks.slice(1)).mostCommonTask).toBeNull();
  });

  it('takes the most consistent habit only among habits due at least four days', () => {
    // Created on 29 December: three due days in the year, all done.
    const late = habit('Late', { createdAt: at('2026-12-29') });
    const steady = habit('Steady', { createdAt: at('2026-12-20') });
    const logs = [...['2026-12-29', '2026-12-30', '2026-12-31'].map((d) => habitLog(late, d)), ...['2026-12-20', '2026-12-21', '2026-12-22', '2026-12-24'].map((d) => habitLog(steady, d))];
    const review = year([done('One', '2026-06-01')], { habits: [late, steady], habitLogs: logs });
    expect(review.habits.best).toMatchObject({ habit: { name: 'Steady' }, done: 4, due: 12 });
    expect(review.habits.checkIns).toBe(7);
    expect(review.habits.longestStreak).toMatchObject({ habit: { name: 'Late' }, days: 3 });
  });

  it('sums the year: days, months, streaks, lists, focus and experience', () => {
    const work = list('Work', { color: 'red;background:url(x)' });
    const gone = list('Old', { deleted: true });
    const tasks = [
      done('A', '2026-05-04', { listId: work.id, due: { date: '2026-05-04', time: null }, tags: ['deep'] }),
      done('B', '2026-05-05', { listId: work.id, subtasks: [{ id: 's', title: 's', done: true }], target: 3 }),
      done('C', '2026-05-06', { listId: gone.id }),
      done('D', '2026-05-06', { listId: null, due: { date: '2026-05-01', time: null } }),
      done('E', '2025-12-31'),
      task('Waiting', { createdAt: at('2026-01-02'), postponeCount: 4 }),
      task('Dropped', { deleted: true, updatedAt: at('2026-07-01') }),
    ];
    const review = year(tasks, { focusSessions: [focus('2026-05-04', 50), focus('2026-05-05', 25)], lists: [work, gone], dayNotes: [note('2026-05-04', 'A good day')] });
    expect(review.tasks).toEqual({ completed: 4, created: 6, onTime: 1, onTimeRate: 0.5, subtasksDone: 1, openAtEnd: 1, targetsHit: 1, dropped: 1, postponements: 4 });
    expect(review.bestDay).toEqual({ date: '2026-05-06', completed: 2 });
    expect(review.busiestMonth).toEqual({ month: 4, completed: 4 });
    expect(review.longestStreak).toEqual({ days: 3, from: '2026-05-04', to: '2026-05-06' });
    expect(review.topLists.map((l) => [l.name, l.color, l.completed])).toEqual([
      ['Work', 'red;background:url(x)', 2],
      ['Deleted list', '#64748b', 1],
      ['Inbox', '#64748b', 1],
    ]);
    expect(review.topTags).toEqual([{ tag: 'deep', completed: 1 }]);
    expect(review.oldestOpen).toMatchObject({ task: { title: 'Waiting' }, days: 363 });
    expect(review.focus).toMatchObject({ minutes: 75, sessions: 2, longestMinutes: 50, bestDay: { date: '2026-05-04', minutes: 50 } });
    // Four ticks, one on time, and a point per whole five minutes of focus.
    expect(review.xpEarned).toBe(40 + 5 + 10 + 5);
    expect(review.headline).toBe('Your 2026: 4 tasks done and 75 minutes of focus.');
    expect(review.lines.map((n) => n.text)).toEqual(['A good day']);
  });

  it('counts to today while the year runs and says so', () => {
    const review = computeYearReview(stateOf({ tasks: [done('A', '2026-12-01'), task('Open', { createdAt: at('2026-11-01') })] }), 2026, at('2026-12-11', '12:00'));
    expect(review.inProgress).toBe(true);
    expect(review.oldestOpen?.days).toBe(40);
    expect(review.headline).toBe('Your 2026 so far: 1 task done.');
    expect(yearReviewMarkdown(review, at('2026-12-11'), OPTIONS)).toContain("_The year isn't over yet. These numbers keep updating until 31 December._");
  });

  it('writes the Markdown sections in order', () => {
    const tasks = ['2026-05-04', '2026-05-05', '2026-05-06'].map((day, i) => done('ABC'[i]!, day, { createdAt: at(day, '09:00') }));
    const review = year(tasks, { dayNotes: [note('2026-05-04', 'Line one\nLine two')] });
    const md = yearReviewMarkdown(review, AFTER, { ...OPTIONS, name: ' Ann ' });
    expect(md.split('\n')).toEqual([
      '# 2026 in review',
      '',
      '**Ann**',
      '',
      'Your 2026: 3 tasks done.',
      '',
      '| | |',
      '|---|---|',
      '| tasks completed | 3 |',
      '| hours of focus | 0 |',
      '| habit check-ins | 0 |',
      '| XP earned | +30 |',
      '',
      '## The story of 2026',
      `- Your longest streak: 3 days in a row, from ${formatDayMonth('2026-05-04')} to ${formatDayMonth('2026-05-06')}.`,
      '- You earned 30 XP this year and are level 1, Newcomer.',
      '',
      '## Journal · 1',
      `- ${formatDateShort('2026-05-04', AFTER)} — Line one  `,
      '  Line two',
      '',
      '## Where the work went',
      '- Inbox · 3',
      '',
      'Busiest month: May. Computed on this device from your own data; nothing is sent anywhere.',
      '',
      '---',
      '',
      `Exported from Quorvane on ${formatDateLong('2027-01-10', AFTER)}`,
      '',
    ]);
  });
});
