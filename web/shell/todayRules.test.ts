// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { weekNoteWeek } from './todayRules';

// 2027-01-04 is a Monday, in ISO week 1; 2027-01-11 starts week 2.
const on = { showWeekNumbers: true, weekStartsOn: 1, weekNoteDismissedTo: null };

describe('week note', () => {
  it.each([
    ['the first day of the week', on, '2027-01-04', 1],
    ['another day', on, '2027-01-05', null],
    ['week numbers off', { ...on, showWeekNumbers: false }, '2027-01-04', null],
    // The Sunday before Monday 11 January opens the week numbered 2.
    ['a week that starts on Sunday', { ...on, weekStartsOn: 0 }, '2027-01-10', 2],
    ['a Sunday-first week across the turn of the year', { ...on, weekStartsOn: 0 }, '2026-12-27', 53],
    ['a Saturday-first week keeps the ISO number of its Saturday', { ...on, weekStartsOn: 6 }, '2027-01-09', 1],
    ['dismissed this week', { ...on, weekNoteDismissedTo: '2027-W01' }, '2027-01-04', null],
    ['dismissed last week, back on the next first day', { ...on, weekNoteDismissedTo: '2027-W01' }, '2027-01-11', 2],
  ])('%s', (_, settings, today, week) => {
    expect(weekNoteWeek(settings, today)).toBe(week);
  });
});
