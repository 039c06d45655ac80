// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { addableReminders, earlierReminders, toggleSummaryDay, toggleSummaryTime, withDefaultReminder } from './notificationRules';

describe('the daily summary chips', () => {
  it.each<[string[], string, string[]]>([
    [['09:00'], '07:00', ['07:00', '09:00']], // added in order
    [['07:00', '09:00'], '07:00', ['09:00']], // removed
    [['09:00'], '09:00', ['09:00']], // the last time stays
    [['12:00', '20:00'], '08:00', ['08:00', '12:00', '20:00']],
  ])('%j with %s switched gives %j', (times, time, after) => expect(toggleSummaryTime(times, time)).toEqual(after));

  it('switches weekdays, Sunday first, and may leave none', () => {
    expect(toggleSummaryDay([1, 5], 0)).toEqual([0, 1, 5]);
    expect(toggleSummaryDay([1, 5], 5)).toEqual([1]);
    expect(toggleSummaryDay([3], 3)).toEqual([]);
  });
});

describe('default reminders', () => {
  it('lists the earlier ones soonest first and offers only the ones not set', () => {
    expect(earlierReminders([60, 0, 15])).toEqual([15, 60]);
    expect(addableReminders([0, 5, 10080])).not.toContain(5);
    expect(addableReminders([0, 5, 10080])).toContain(45);
    expect(addableReminders([1, 2, 3, 4, 5, 6, 7, 8, 9, 11])).toEqual([]);
  });

  it.each<[number[], number, number[] | null]>([
    [[0], 20, [20, 0]],
    [[0, 30], 7, [30, 7, 0]],
    [[0], 10_080, [10_080, 0]], // a week is the most
    [[0], 10_081, null],
    [[0], -5, null],
    [[0], 2.5, null],
    [[0], 0, null], // at the time has its own switch
    [[0, 30], 30, null], // set already
    [[1, 2, 3, 4, 5, 6, 7, 8, 9, 10], 20, null], // ten is the most
  ])('%j plus %i gives %j', (defaults, minutes, after) => expect(withDefaultReminder(defaults, minutes)).toEqual(after));
});
