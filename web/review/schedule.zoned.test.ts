// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { defaultSettings, toDateStr, toTimeStr, type Settings } from '../model';
import { RecordMap } from '../store';
import { atTime, firstUseAt, lastMonthReviewAt, lastReviewAt, monthReviewIsDue, monthReviewWindow, monthlyReviewKey, nextMonthReviewAt, nextReviewAt, reviewIsDue, reviewWindow } from './schedule';

const local = (at: number) => `${toDateStr(at)} ${toTimeStr(at)}`;
const at = (day: string, time: string) => atTime(day, Number(time.slice(0, 2)), Number(time.slice(3, 5)));
const monday9 = { enabled: true, weekday: 1, hour: 9, minute: 0 };

// Weeks around the clock changes of New York (8 Mar, 1 Nov), Berlin (29 Mar, 25 Oct) and Sydney
// (5 Apr, 4 Oct) in 2026: every occurrence keeps its wall-clock time whatever the zone.
describe('weekly occurrences', () => {
  it.each([
    ['2026-03-09', '08:59', '2026-03-02 09:00', '2026-03-09 09:00'],
    ['2026-03-09', '09:00', '2026-03-09 09:00', '2026-03-16 09:00'],
    ['2026-03-30', '12:00', '2026-03-30 09:00', '2026-04-06 09:00'],
    ['2026-03-29', '12:00', '2026-03-23 09:00', '2026-03-30 09:00'],
    ['2026-04-06', '08:00', '2026-03-30 09:00', '2026-04-06 09:00'],
    ['2026-10-05', '10:00', '2026-10-05 09:00', '2026-10-12 09:00'],
    ['2026-10-26', '09:30', '2026-10-26 09:00', '2026-11-02 09:00'],
    ['2026-11-01', '23:00', '2026-10-26 09:00', '2026-11-02 09:00'],
  ])('on %s at %s the last is %s and the next %s', (day, time, last, next) => {
    const now = at(day, time);
    expect(local(lastReviewAt(monday9, now))).toBe(last);
    expect(local(nextReviewAt(monday9, now))).toBe(next);
  });

  it('reviews the seven days before the occurrence', () => {
    expect(reviewWindow(at('2026-03-30', '09:00'))).toEqual({ from: '2026-03-23', to: '2026-03-29', key: '2026-03-30' });
  });
});

describe('monthly occurrences', () => {
  const on = (day: number) => ({ enabled: true, day, hour: 9, minute: 0 });
  it.each([
    [31, '2026-02-28', '09:00', '2026-02-28 09:00', '2026-03-28 09:00'],
    [31, '2026-03-27', '12:00', '2026-02-28 09:00', '2026-03-28 09:00'],
    [1, '2026-04-01', '08:00', '2026-03-01 09:00', '2026-04-01 09:00'],
    [15, '2026-03-29', '12:00', '2026-03-15 09:00', '2026-04-15 09:00'],
    [0, '2026-11-01', '10:00', '2026-11-01 09:00', '2026-12-01 09:00'],
  ])('day %i on %s %s: last %s, next %s', (day, today, time, last, next) => {
    const now = at(today, time);
    expect(local(lastMonthReviewAt(on(day), now))).toBe(last);
    expect(local(nextMonthReviewAt(on(day), now))).toBe(next);
  });

  it('covers a calendar month, named by the day after it', () => {
    expect(monthReviewWindow('2026-02-10')).toEqual({ from: '2026-02-01', to: '2026-02-28', key: '2026-03-01' });
  });
});

function settings(patch: Partial<Settings>): Settings {
  return { ...defaultSettings(), ...patch };
}

describe('whether a review is due', () => {
  const now = at('2026-03-30', '12:00');
  const before = at('2026-02-01', '12:00');
  it.each([
    ['an enabled, undismissed review', {}, before, true],
    ['a switched-off review', { weeklyReview: { ...monday9, enabled: false } }, before, false],
    ['a dismissed occurrence', { reviewDismissedFor: '2026-03-30' }, before, false],
    ["an earlier occurrence's dismissal", { reviewDismissedFor: '2026-03-23' }, before, true],
    ['an away day', { awayPeriods: [{ id: 'a', from: '2026-03-30', to: '2026-04-02', moved: false, createdAt: 1 }] }, before, false],
    ['someone who started inside the window', {}, at('2026-03-25', '10:00'), false],
    ['someone with no records', {}, 0, false],
  ])('%s', (_, patch, firstUse, due) => {
    expect(reviewIsDue(settings({ weeklyReview: monday9, ...patch }), now, firstUse)).toBe(due);
  });

  it('the month: dismissed by the date of its occurrence, even when that is not the 1st', () => {
    const monthly = { enabled: true, day: 5, hour: 9, minute: 0 };
    const april = at('2026-04-06', '12:00');
    expect(monthlyReviewKey(monthly, april)).toBe('2026-04-05');
    expect(monthReviewIsDue(settings({ monthlyReview: monthly }), april, before)).toBe(true);
    expect(monthReviewIsDue(settings({ monthlyReview: monthly, monthReviewDismissedFor: '2026-04-05' }), april, before)).toBe(false);
    // The next month's occurrence is due again.
    expect(monthReviewIsDue(settings({ monthlyReview: monthly, monthReviewDismissedFor: '2026-04-05' }), at('2026-05-05', '10:00'), before)).toBe(true);
    // A first use in the month reviewed is too late for it.
    expect(monthReviewIsDue(settings({ monthlyReview: monthly }), april, at('2026-03-10', '10:00'))).toBe(false);
  });
});

describe('first use', () => {
  it('is the earliest creation above 0 over tasks, lists, habits, resolutions and settings', () => {
    const rec = (createdAt: number) => new Map([['x', { createdAt, deleted: false }]]);
    expect(firstUseAt({ tasks: rec(500), lists: rec(0), habits: rec(300), goals: rec(900), settings: rec(400) })).toBe(300);
    expect(firstUseAt({ tasks: new Map(), lists: rec(0), habits: new Map(), goals: new Map(), settings: new Map() })).toBe(0);
  });

  it('follows edits of tasks alone: older tasks coming, the earliest leaving', () => {
    type Rec = { readonly createdAt: number; readonly deleted: boolean };
    const others = { lists: new Map([['l', { createdAt: 700, deleted: false }]]), habits: new Map<string, Rec>(), goals: new Map<string, Rec>(), settings: new Map<string, Rec>() };
    let tasks = RecordMap.from<Rec>(Array.from({ length: 50 }, (_, i): [string, Rec] => [`t${i}`, { createdAt: 1_000 + i, deleted: false }]));
    const steps: [string, (m: typeof tasks) => typeof tasks, number][] = [
      ['as stored', (m) => m, 700],
      ['an older task synced in', (m) => m.with('old', { createdAt: 400, deleted: false }), 400],
      ['a task edited', (m) => m.with('t3', { createdAt: 1_003, deleted: true }), 400],
      ['the earliest purged', (m) => m.without('old'), 700],
      ['one with no creation time', (m) => m.with('zero', { createdAt: 0, deleted: false }), 700],
      ['a still older one', (m) => m.with('older', { createdAt: 100, deleted: false }), 100],
    ];
    for (const [name, step, expected] of steps) {
      tasks = step(tasks);
      expect([name, firstUseAt({ tasks, ...others })]).toEqual([name, expected]);
    }
  });

  // An import ends by changing its lists and settings with a hundred thousand tasks in the store.
  it('looks again at the other records alone when they change, the tasks patched or kept', () => {
    type Rec = { readonly createdAt: number; readonly deleted: boolean };
    const rec = (createdAt: number) => new Map<string, Rec>([['x', { createdAt, deleted: false }]]);
    let tasks = RecordMap.from<Rec>(Array.from({ length: 50 }, (_, i): [string, Rec] => [`t${i}`, { createdAt: 1_000 + i, deleted: false }]));
    let others = { lists: rec(2_000), habits: new Map<string, Rec>(), goals: new Map<string, Rec>(), settings: rec(0) };
    expect(firstUseAt({ tasks, ...others })).toBe(1_000);
    const steps: [string, () => void, number][] = [
      ['older settings', () => (others = { ...others, settings: rec(900) }), 900],
      ['newer settings, a newer task', () => ((others = { ...others, settings: rec(3_000) }), (tasks = tasks.with('new', { createdAt: 4_000, deleted: false }))), 1_000],
      ['an older list, an older task', () => ((others = { ...others, lists: rec(800) }), (tasks = tasks.with('older', { createdAt: 850, deleted: false }))), 800],
      ['the older list gone', () => (others = { ...others, lists: new Map() }), 850],
    ];
    for (const [name, step, expected] of steps) {
      step();
      const walked = vi.spyOn(tasks, 'values');
      expect([name, firstUseAt({ tasks, ...others })]).toEqual([name, expected]);
      expect(walked, name).not.toHaveBeenCalled();
      walked.mockRestore();
    }
  });
});
