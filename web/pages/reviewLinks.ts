// The review pages read the resolutions' review and the experience rules, which
// belong to other feature pages: they are handed over here, where both sides are known.
import { useEffect, useState } from 'react';
import { loadCelebrate } from './celebrateLinks';
import { yearGoals } from './yearGoals';
import { goalNumber, goalUnit, goalsHeadline, liveGoals, reviewGoal } from '../goals';
import { NO_RAIL_MARKS, useNow, type RailMarks } from '../shell';
import { taskChanges } from '../model';
import { nextTask, store } from '../store';

let loading: Promise<typeof import('../review')> | null = null;

/** The review pages with their readers linked; loaded once. */
export function loadReview(): Promise<typeof import('../review')> {
  loading ??= Promise.all([import('../review'), loadCelebrate()]).then(([review, celebrate]) => {
    review.setReviewReaders({
      liveGoals,
      reviewGoal,
      goalsHeadline,
      amountNumber: goalNumber,
      amountUnit: goalUnit,
      xpEarned: celebrate.xpEarned,
      yearGoals,
      focusXp: celebrate.xpForFocusSession,
      xpRules: celebrate.XP_RULES,
      level: (state, now) => {
        const { level, title } = celebrate.computeXp(state, now);
        return { level, title };
      },
      appIconColours: celebrate.appIconColours,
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
 * The rail's marks, asked again when the settings or the records change and every minute. The
 * records are followed outside React, with one look at the review pages for both marks: the rail
 * draws again when an answer changes, not on every edit of a task.
 */
export function useRailMarks(): RailMarks {
  const [marks, setMarks] = useState(NO_RAIL_MARKS);
  const now = useNow();
  useEffect(() => {
    let live = true;
    const check = () => {
      if (!store.getState().hydrated) return;
      loadReview()
        .then((review) => {
          const at = Date.now();
          const reviewDue = review.anyReviewDue(at);
          const yearNudge = review.yearReviewNudged(at);
          if (live) setMarks((was) => (was.reviewDue === reviewDue && was.yearNudge === yearNudge ? was : { reviewDue, yearNudge }));
        })
        .catch(() => undefined);
    };
    check();
    const stop = store.subscribe((next, before) => {
      if (next.hydrated !== before.hydrated || next.settings !== before.settings || next.tasks !== before.tasks) {
        // A change the tasks maps cannot tell apart (a restore of thousands) has the first use
        // looked up afresh through every task: in a turn of its own, not the one that made it.
        if (next.hydrated && before.hydrated && next.tasks !== before.tasks && !taskChanges(before.tasks, next.tasks)) void nextTask().then(() => live && check());
        else check();
      }
    });
    return () => {
      live = false;
      stop();
    };
  }, [now]);
  return marks;
}
