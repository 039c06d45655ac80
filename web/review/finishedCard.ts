// The share picture's data for a finished review: a few numbers and the resolutions closest to done.
import { formatNumber, t } from '../i18n';
import { CARD_SITE, type ReviewCard } from '../model';
import type { Review } from './compute';
import { formatDateRange } from './summary';

const MAX_STATS = 4;
const MAX_GOALS = 2;

type Stat = ReviewCard['stats'][number];

function focusStat(minutes: number): Stat | null {
  if (minutes >= 120) {
    const hours = Math.round(minutes / 60);
    return { value: formatNumber(hours), label: t('card.hoursOfFocus', { count: hours }) };
  }
  if (minutes > 0) return { value: formatNumber(minutes), label: t('card.minutesOfFocus', { count: minutes }) };
  return null;
}

function cardStats(review: Review): Stat[] {
  const stats: Stat[] = [{ value: formatNumber(review.completed.length), label: t('card.tasksDone', { count: review.completed.length }) }];
  const due = review.habits.filter((h) => h.due > 0);
  if (due.length > 0) {
    const met = due.filter((h) => h.done >= h.due).length;
    stats.push({ value: t('card.ofTotal', { done: formatNumber(met), total: formatNumber(due.length) }), label: t('card.habitsKept', { count: due.length }) });
  }
  const focus = focusStat(Math.round(review.focusMinutes));
  if (focus) stats.push(focus);
  if (review.streak >= 2) stats.push({ value: formatNumber(review.streak), label: t('card.daysInARow', { count: review.streak }) });
  else if (review.bestDay && stats.length < MAX_STATS) stats.push({ value: formatNumber(review.bestDay.completed), label: t('card.tasksOnBestDay', { count: review.bestDay.completed }) });
  return stats.slice(0, MAX_STATS);
}

function cardGoals(review: Review): ReviewCard['goals'] {
  return review.goals
    .filter((g) => !g.progress.finished && g.progress.target > 0)
    .map((g) => ({ g, fraction: Math.min(1, Math.max(0, g.progress.fraction)) }))
    .sort((a, b) => b.fraction - a.fraction)
    .slice(0, MAX_GOALS)
    .map(({ g, fraction }) => {
      const pct = Math.round(fraction * 100);
      const lead = g.progress.paceDelta;
      const ahead = g.status === 'ahead' && lead > 0 ? [formatNumber(Math.round(lead * 10) / 10), g.goal.unit.trim()].filter(Boolean).join(' ') : null;
      const detail = ahead ? t('card.percentAhead', { pct, ahead }) : t('card.percentOnTrack', { pct });
      return { title: g.goal.title, icon: g.goal.icon || '🎯', fraction, detail };
    });
}

/** What the review's share picture shows. */
export function finishedCard(review: Review): ReviewCard {
  return {
    eyebrow: t(review.period === 'month' ? 'card.myMonth' : 'card.myWeek'),
    range: formatDateRange(review.window.from, review.window.to),
    stats: cardStats(review),
    goals: cardGoals(review),
    footer: t('card.madeWith'),
    site: CARD_SITE,
  };
}

/** The file the review's picture is saved as: the period and the window's first day. */
export function finishedCardFileName(review: Review): string {
  return `quorvane-${review.period}-${review.window.from}.png`;
}
