// The review pages read the resolutions' review and the experience rules, which
// belong to other feature pages: they are handed over here, where both sides are known.
import { useEffect, useState } from 'react';
import { loadCelebrate } from './celebrateLinks';
import { yearGoals } from './yearGoals';
import { goalsHeadline, liveGoals, reviewGoal } from '../goals';
import { useNow } from '../shell';
import { useVeskAll } from '../store';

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

/** Whether a review waits, checked again when the settings or the records change and every minute. */
export function useReviewDue(): boolean {
  const [due, setDue] = useState(false);
  const now = useNow();
  const hydrated = useVeskAll((s) => s.hydrated);
  const settings = useVeskAll((s) => s.settings);
  const tasks = useVeskAll((s) => s.tasks);
  useEffect(() => {
    if (!hydrated) return;
    let live = true;
    loadReview()
      .then((review) => {
        if (live) setDue(review.anyReviewDue(Date.now()));
      })
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, [hydrated, settings, tasks, now]);
  return due;
}
