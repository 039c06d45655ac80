// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Goal } from '../model';
import type { Review } from './compute';
import { finishedCard, finishedCardFileName } from './finishedCard';
import type { ReviewedGoal } from './readers';

type Figures = Pick<Review, 'period' | 'focusMinutes' | 'streak' | 'bestDay'> & { completed: number; habits: [done: number, due: number][]; goals?: ReviewedGoal[] };

/** A review holding only what the card reads. */
function reviewOf(f: Figures): Review {
  return {
    period: f.period,
    window: { from: '2026-03-16', to: '2026-03-22' },
    completed: Array.from({ length: f.completed }, () => ({})),
    habits: f.habits.map(([done, due]) => ({ done, due })),
    focusMinutes: f.focusMinutes,
    streak: f.streak,
    bestDay: f.bestDay,
    goals: f.goals ?? [],
  } as unknown as Review;
}

function goal(title: string, fraction: number, status: ReviewedGoal['status'], paceDelta = 0, target = 10): ReviewedGoal {
  return {
    goal: { title, icon: '🏃', unit: 'km' } as Goal,
    progress: { done: fraction * target, target, fraction, finished: status === 'done', paceDelta },
    forecast: null,
    status,
    message: '',
    pace: null,
    progressText: '',
  };
}

describe('the review share card', () => {
  it.each<[string, Figures, string[]]>([
    ['nothing done: only the count', { period: 'week', completed: 0, habits: [], focusMinutes: 0, streak: 0, bestDay: null }, ['0 tasks done']],
    [
      'habits, focus in hours from two hours, a streak',
      {
        period: 'week',
        completed: 12,
        habits: [
          [7, 7],
          [3, 5],
          [0, 0],
        ],
        focusMinutes: 150,
        streak: 4,
        bestDay: { date: '2026-03-18', completed: 5 },
      },
      ['12 tasks done', '1/2 habits kept', '3 hours of focus', '4 days in a row'],
    ],
    [
      'focus in minutes below two hours; no streak gives the best day',
      { period: 'month', completed: 1, habits: [], focusMinutes: 119, streak: 1, bestDay: { date: '2026-03-18', completed: 1 } },
      ['1 task done', '119 minutes of focus', '1 task on the best day'],
    ],
  ])('%s', (_, figures, stats) => {
    expect(finishedCard(reviewOf(figures)).stats.map((s) => `${s.value} ${s.label}`)).toEqual(stats);
  });

  it('shows the two unfinished resolutions closest to done, with their lead', () => {
    const goals = [goal('Read', 0.2, 'onTrack'), goal('Done one', 1, 'done'), goal('Run', 0.6, 'ahead', 2.5), goal('Swim', 0.4, 'behind'), goal('No target', 0.9, 'ahead', 1, 0)];
    const card = finishedCard(reviewOf({ period: 'week', completed: 0, habits: [], focusMinutes: 0, streak: 0, bestDay: null, goals }));
    expect(card.goals).toEqual([
      { title: 'Run', icon: '🏃', fraction: 0.6, detail: '60% · 2.5 km ahead' },
      { title: 'Swim', icon: '🏃', fraction: 0.4, detail: '40% · on track' },
    ]);
    expect(card).toMatchObject({ eyebrow: 'My week', footer: 'Made with Quorvane' });
  });

  it('names the file by the period and its first day', () => {
    const week = reviewOf({ period: 'week', completed: 0, habits: [], focusMinutes: 0, streak: 0, bestDay: null });
    expect(finishedCardFileName(week)).toBe('quorvane-week-2026-03-16.png');
    expect(finishedCard({ ...week, period: 'month' }).eyebrow).toBe('My month');
  });
});
