// Reviews over the application's store: the latest ones, whether they are due, dismissing them
// and the notices the reminder poll sends.
import { t } from '../i18n';
import { readPref, store, writePref, type DevicePref } from '../store';
import { computeReview, settingsOf, type Review, type ReviewState } from './compute';
import { yearReviewNudge } from './yearReview';
import { firstUseAt, lastMonthReviewAt, lastReviewAt, monthReviewIsDue, monthWindowBack, monthlyReviewKey, reviewIsDue, weekWindowBack, weeklyReviewKey as weeklyKeyOf } from './schedule';

/** Notices go out within this long after the occurrence. */
export const NOTICE_WINDOW_MS = 12 * 3_600_000;

const datePref = (key: string): DevicePref<string | null> => ({
  key,
  read: (v) => (v !== null && /^\d{4}-\d{2}-\d{2}$/.test(v) ? v : null),
  write: (v) => v,
});
export const REVIEW_NOTIFIED = datePref('quorvane.reviewNotified.v1');
export const MONTH_REVIEW_NOTIFIED = datePref('quorvane.monthReviewNotified.v1');

function state(): ReviewState {
  return store.getState();
}

export function currentWeeklyReview(now: number = Date.now(), back = 0): Review {
  const s = state();
  return computeReview(s, weekWindowBack(settingsOf(s).weeklyReview, back, now), 'week', now);
}

export function monthlyReviewFor(back: number, now: number = Date.now()): Review {
  return computeReview(state(), monthWindowBack(back, now), 'month', now);
}

export function weeklyReviewKey(now: number = Date.now()): string {
  return weeklyKeyOf(settingsOf(state()).weeklyReview, now);
}

export function monthReviewKey(now: number = Date.now()): string {
  return monthlyReviewKey(settingsOf(state()).monthlyReview, now);
}

export function weeklyReviewDue(now: number = Date.now()): boolean {
  const s = store.getState();
  return s.hydrated && reviewIsDue(settingsOf(s), now, firstUseAt(s));
}

export function monthlyReviewDue(now: number = Date.now()): boolean {
  const s = store.getState();
  return s.hydrated && monthReviewIsDue(settingsOf(s), now, firstUseAt(s));
}

/** The app rail's badge. */
export function anyReviewDue(now: number = Date.now()): boolean {
  return weeklyReviewDue(now) || monthlyReviewDue(now);
}

/** The app rail's gold mark on the year in review. */
export function yearReviewNudged(now: number = Date.now()): boolean {
  const s = store.getState();
  return s.hydrated && yearReviewNudge(firstUseAt(s), now);
}

export function dismissWeeklyReview(now: number = Date.now()): void {
  const key = weeklyReviewKey(now);
  if (settingsOf(state()).reviewDismissedFor !== key) store.getState().updateSettings({ reviewDismissedFor: key });
}

export function dismissMonthlyReview(now: number = Date.now()): void {
  const key = monthReviewKey(now);
  if (settingsOf(state()).monthReviewDismissedFor !== key) store.getState().updateSettings({ monthReviewDismissedFor: key });
}

export type Notify = (title: string, body: string, tag: string) => void;

interface NoticeRule {
  readonly occurrence: (now: number) => number | null;
  readonly key: (now: number) => string;
  readonly due: (now: number) => boolean;
  readonly dismissed: () => string | null;
  readonly pref: DevicePref<string | null>;
  readonly title: string;
  readonly tag: string;
  readonly review: (now: number) => Review;
}

function sendNotice(rule: NoticeRule, notify: Notify, now: number): void {
  if (!store.getState().hydrated) return;
  const at = rule.occurrence(now);
  if (at === null || now - at > NOTICE_WINDOW_MS) return;
  const key = rule.key(now);
  if (key === rule.dismissed() || key === readPref(rule.pref) || !rule.due(now)) return;
  // The key is stored, and read back, before the notice goes out: a storage that does not keep it
  // skips the notice rather than sending it at every poll.
  writePref(rule.pref, key);
  if (readPref(rule.pref) !== key) return;
  notify(t(rule.title), rule.review(now).headline, `${rule.tag}${key}`);
}

export function notifyWeeklyReview(notify: Notify, now: number = Date.now()): void {
  const weekly = () => settingsOf(state()).weeklyReview;
  sendNotice(
    {
      occurrence: (n) => (weekly().enabled ? lastReviewAt(weekly(), n) : null),
      key: weeklyReviewKey,
      due: weeklyReviewDue,
      dismissed: () => settingsOf(state()).reviewDismissedFor,
      pref: REVIEW_NOTIFIED,
      title: 'review.yourWeeklyReviewIsReady',
      tag: 'review-',
      review: (n) => currentWeeklyReview(n),
    },
    notify,
    now,
  );
}

export function notifyMonthlyReview(notify: Notify, now: number = Date.now()): void {
  const monthly = () => settingsOf(state()).monthlyReview;
  sendNotice(
    {
      occurrence: (n) => (monthly().enabled ? lastMonthReviewAt(monthly(), n) : null),
      key: monthReviewKey,
      due: monthlyReviewDue,
      dismissed: () => settingsOf(state()).monthReviewDismissedFor,
      pref: MONTH_REVIEW_NOTIFIED,
      title: 'review.yourMonthlyReviewIsReady',
      tag: 'month-review-',
      review: (n) => monthlyReviewFor(0, n),
    },
    notify,
    now,
  );
}

/** One poll's review step: the weekly notice, then the monthly one. */
export function notifyReviews(notify: Notify, now: number = Date.now()): void {
  notifyWeeklyReview(notify, now);
  notifyMonthlyReview(notify, now);
}
