// The review notices and dismissals over the application's store, with a recording notify and a
// clock the test moves.
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { SETTINGS_ID, defaultSettings, type Settings } from '../model';
import { MONTH_REVIEW_NOTIFIED, REVIEW_NOTIFIED, anyReviewDue, dismissMonthlyReview, dismissWeeklyReview, monthlyReviewDue, notifyMonthlyReview, notifyWeeklyReview, weeklyReviewDue } from '../review';
import { at, done } from '../../tests/kit/reviewRecords';
import { readPref, store } from '../store';
import { loadReview } from './reviewLinks';

beforeAll(async () => {
  await loadReview();
});

function seed(patch: Partial<Settings> = {}, hydrated = true): void {
  const settings: Settings = { ...defaultSettings(at('2026-01-01')), createdAt: at('2026-01-01'), weeklyReview: { enabled: true, weekday: 1, hour: 9, minute: 0 }, ...patch };
  const completed = done('Water the plants', '2026-03-24');
  store.setState({ hydrated, settings: new Map([[SETTINGS_ID, settings]]), tasks: new Map([[completed.id, completed]]) });
}

function recorder() {
  const sent: { title: string; body: string; tag: string; stored: string | null }[] = [];
  const notify = (title: string, body: string, tag: string) => sent.push({ title, body, tag, stored: readPref(tag.startsWith('month') ? MONTH_REVIEW_NOTIFIED : REVIEW_NOTIFIED) });
  return { sent, notify };
}

beforeEach(() => localStorage.clear());
afterEach(() => store.setState({ hydrated: false }));

describe('the weekly notice', () => {
  it('goes out once per occurrence, its key stored before it', () => {
    seed();
    const { sent, notify } = recorder();
    notifyWeeklyReview(notify, at('2026-03-30', '09:00'));
    notifyWeeklyReview(notify, at('2026-03-30', '09:20'));
    expect(sent).toEqual([{ title: 'Your weekly review is ready', body: 'You completed 1 task last week. Nothing overdue.', tag: 'review-2026-03-30', stored: '2026-03-30' }]);
    notifyWeeklyReview(notify, at('2026-04-06', '10:00'));
    expect(sent.map((s) => s.tag)).toEqual(['review-2026-03-30', 'review-2026-04-06']);
  });

  it.each([
    ['more than 12 hours after the occurrence', {}, true, at('2026-03-30', '21:01')],
    ['before the data is in', {}, false, at('2026-03-30', '10:00')],
    ['when dismissed', { reviewDismissedFor: '2026-03-30' }, true, at('2026-03-30', '10:00')],
    ['when switched off', { weeklyReview: { enabled: false, weekday: 1, hour: 9, minute: 0 } }, true, at('2026-03-30', '10:00')],
  ])('is not sent %s', (_, patch, hydrated, now) => {
    seed(patch, hydrated);
    const { sent, notify } = recorder();
    notifyWeeklyReview(notify, now);
    expect(sent).toEqual([]);
  });
});

describe('the monthly review', () => {
  const monthly = { enabled: true, day: 5, hour: 9, minute: 0 };

  it('is noticed, dismissed and no longer due under one key: the date of its occurrence', () => {
    seed({ monthlyReview: monthly });
    const now = at('2026-04-05', '10:00');
    const { sent, notify } = recorder();
    notifyMonthlyReview(notify, now);
    expect(sent.map((s) => [s.tag, s.stored])).toEqual([['month-review-2026-04-05', '2026-04-05']]);
    expect(sent[0]!.body).toBe('You completed 1 task last month. Nothing overdue.');
    expect(monthlyReviewDue(now)).toBe(true);
    dismissMonthlyReview(now);
    expect(store.getState().settings.get(SETTINGS_ID)?.monthReviewDismissedFor).toBe('2026-04-05');
    expect(monthlyReviewDue(now)).toBe(false);
    expect(monthlyReviewDue(at('2026-04-20', '10:00'))).toBe(false);
    expect(monthlyReviewDue(at('2026-05-05', '09:00'))).toBe(true);
  });

  it('the rail badge follows both reviews', () => {
    seed({ monthlyReview: monthly });
    const now = at('2026-04-06', '10:00');
    expect(anyReviewDue(now)).toBe(true);
    dismissWeeklyReview(now);
    expect(weeklyReviewDue(now)).toBe(false);
    expect(anyReviewDue(now)).toBe(true);
    dismissMonthlyReview(now);
    expect(anyReviewDue(now)).toBe(false);
  });
});
