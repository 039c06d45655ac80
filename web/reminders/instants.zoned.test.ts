// Rings on the days around the device zone's clock changes: the tables run once per zone.
import { describe, expect, it } from 'vitest';
import { addDays, defaultSettings, toDateStr, toTimeStr, type Task } from '../model';
import { daysAroundClockChanges } from '../../tests/kit/clockChanges';
import { copiesOfTask } from './copies';
import { allDayOffset, reminderInstants } from './instants';
import { task } from './testHarness';

/** The device's day and clock time at an instant. */
const wall = (at: number) => `${toDateStr(at)} ${toTimeStr(at)}`;

function copiesAt(t: Task): string[] {
  const context = { now: 0, tasks: new Map([[t.id, t]]), lists: new Map(), settings: { ...defaultSettings(0), remindersEnabled: true, awayPeriods: [] } };
  return copiesOfTask(t, context).map((copy) => wall(copy.at));
}

describe.each(daysAroundClockChanges())('due on %s', (day) => {
  it.each<[number, string]>([
    [0, '09:00'],
    [0, '00:00'],
    [0, '23:30'],
    [1, '18:00'],
    [2, '09:00'],
    [7, '08:15'],
  ])('an all-day reminder %i days early at %s rings at that wall time, on this device and in its copies', (daysEarly, time) => {
    const t = task({ due: { date: day, time: null }, reminders: [allDayOffset(daysEarly, time)] });
    const expected = `${addDays(day, -daysEarly)} ${time}`;
    expect(reminderInstants([t]).map((ring) => wall(ring.at))).toEqual([expected]);
    expect(copiesAt(t)).toEqual([expected]);
  });

  it('a timed due and a planned session ring at their wall times', () => {
    const t = task({ due: { date: day, time: '10:00' }, reminders: [0], sessions: [{ id: 's1', date: day, time: '21:45', minutes: 30 }] });
    expect(reminderInstants([t], null, { sessionReminderMinutes: null }).map((ring) => wall(ring.at))).toEqual([`${day} 10:00`, `${day} 21:45`]);
  });
});
