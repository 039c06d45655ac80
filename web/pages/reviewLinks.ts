// The review pages read the resolutions' review and the experience rules, which
// belong to other feature pages: they are handed over here, where both sides are known.
import { useEffect, useState } from 'react';
import { loadCelebrate } from './celebrateLinks';
import { yearGoals } from './yearGoals';
import { goalsHeadline, liveGoals, reviewGoal } from '../goals';
import { useNow } from '../shell';
import { store } from '../store';

let loading: Promise<typeof import('../review')> | null = null;

/** The review pages with their readers linked; loaded once. */
export function loadReview(): Promise<typeof import('../review')> {
  loading ??= Promise.all([import('../review'), loadCelebrate()]).then(([review, celebrate]) => {
    review.setReviewReaders({
      liveGoals,
      reviewGoal,
      goalsHeadline,
      xpEarned: celebrate.xpEarned,
      yearGoals,
      focusXp: celebrate.xpForFocusSession,
      xpRules: celebrate.XP_RULES,
      level: (state, now) => {
        const { level, title } = celebrate.computeXp(state, now);
        return { level, title };
      },
    });
    return review;
  });
  loading.catch(() => {
    loading = null;
  });
  return loading;
}

/** The poll's review step. */
export function reviewNotices(now: number, ring: (title: string, body: string, tag: string) => void): Promise<void> {
  return loadReview().then((review) => review.notifyReviews(ring, now));
}

/**
 * An answer of the review pages for the rail, asked again when the settings or the records change
 * and every minute. The records are followed outside React: the rail draws again when the answer
 * changes, not on every edit of a task.
 */
function useReviewAnswer(ask: (review: typeof import('../review'), now: number) => boolean): boolean {
  const [due, setDue] = useState(false);
  const now = useNow();
  useEffect(() => {
    let live = true;
    const check = () => {
      if (!store.getState().hydrated) return;
      loadReview()
        .then((review) => {
          if (live) setDue(ask(review, Date.now()));
        })
        .catch(() => undefined);
    };
    check();
    const stop = store.subscribe((next, before) => {
      if (next.hydrated !== before.hydrated || next.settings !== before.settings || next.tasks !== before.tasks) check();
    });
    return () => {
      live = false;
      stop();
    };
  }, [ask, now]);
  return due;
}

const reviewDue = (review: typeof import('../review'), now: number) => review.anyReviewDue(now);
const yearNudged = (review: typeof import('../review'), now: number) => review.yearReviewNudged(now);

/** Whether a weekly or monthly review waits. */
export function useReviewDue(): boolean {
  return useReviewAnswer(reviewDue);
}

/** Whether the year in review calls for a look: the rail marks it in gold. */
export function useYearReviewNudge(): boolean {
  return useReviewAnswer(yearNudged);
}
