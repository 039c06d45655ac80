// @vitest-environment node
// Event days and texts on the device's clock, around its clock changes.
import { describe, expect, it } from 'vitest';
import { addDays, applyDisplayPreferences, fromDateStr, resetDisplayPreferences, toDateStr, zonedTimeToInstant } from '../model';
import { daysAroundClockChanges } from '../../tests/kit/clockChanges';
import { describeEventTime, dismissKey, eventDays, eventReminderAt, eventsByDay, type CalendarEvent } from './calendarEvents';

const at = (day: string, hour: number, minute = 0) => {
  const d = fromDateStr(day);
  d.setHours(hour, minute, 0, 0);
  return d.getTime();
};

function event(fields: Partial<CalendarEvent>): CalendarEvent {
  return { id: 'e', sourceId: 's', title: 'Event', start: 0, end: 0, allDay: false, location: null, notes: null, url: null, ...fields };
}

describe.each(daysAroundClockChanges())('around %s', (day) => {
  const midnight = (d: string) => fromDateStr(d).getTime();

  it('an all-day event from midnight to the next midnight covers one day, a three-day one three', () => {
    const one = event({ allDay: true, start: midnight(day), end: midnight(addDays(day, 1)) });
    const three = event({ allDay: true, start: midnight(addDays(day, -1)), end: midnight(addDays(day, 2)) });
    expect(eventDays(one)).toEqual([day]);
    expect(eventDays(three)).toEqual([addDays(day, -1), day, addDays(day, 1)]);
    expect([describeEventTime(one, day), describeEventTime(three, day)]).toEqual(['All day', 'All day · day 2 of 3']);
    expect(dismissKey(three)).toBe(`${addDays(day, -1)}|allday|event`);
  });

  it('a timed event across midnight shows "from" and "until", and one day in between shows all day', () => {
    const e = event({ start: at(day, 22), end: at(addDays(day, 2), 1, 30) });
    expect(eventDays(e)).toEqual([day, addDays(day, 1), addDays(day, 2)]);
    const times = () => [
      ...[day, addDays(day, 1), addDays(day, 2)].map((d) => describeEventTime(e, d)),
      describeEventTime(event({ start: at(day, 9), end: at(day, 9, 1) }), day),
      describeEventTime(event({ start: at(day, 9), end: at(day, 10, 15) }), day),
      describeEventTime(event({ start: at(day, 22), end: midnight(addDays(day, 1)) }), day),
    ];
    try {
      applyDisplayPreferences({ clock: '24' });
      expect(times()).toEqual(['from 22:00', 'All day', 'until 01:30', '09:00', '09:00–10:15', '22:00–00:00']);
      applyDisplayPreferences({ clock: '12' });
      expect(times()).toEqual(['from 10:00 PM', 'All day', 'until 1:30 AM', '9:00 AM', '9:00–10:15 am', '10:00 pm–12:00 am']);
    } finally {
      resetDisplayPreferences();
    }
  });

  it('groups distinct events by day, all-day first, and gives no reminder for all-day events', () => {
    const allDay = event({ id: 'a', allDay: true, title: 'Holiday', start: midnight(day), end: midnight(addDays(day, 1)) });
    const late = event({ id: 'l', title: 'Late', start: at(day, 18), end: at(day, 19) });
    const early = event({ id: 'e1', title: 'Early', start: at(day, 8), end: at(day, 9) });
    const copy = event({ id: 'e2', sourceId: 'other', title: ' early ', start: at(day, 8), end: at(day, 9) });
    const byDay = eventsByDay([late, copy, early, allDay], addDays(day, -1), addDays(day, 1));
    expect([...byDay.keys()]).toEqual([day]);
    expect(byDay.get(day)!.map((e) => e.id)).toEqual(['a', 'e2', 'l']);
    expect(eventReminderAt(allDay, 10, 0)).toBeNull();
    expect(eventReminderAt(early, 30, 0)).toBe(at(day, 8) - 30 * 60_000);
    expect(eventReminderAt(early, -5, 0)).toBe(at(day, 8));
    expect(eventReminderAt(early, 30, at(day, 7, 30))).toBeNull();
  });
});

describe('an all-day event read on another zone’s clock', () => {
  // Read before the device's zone changed, or written at midnight by a phone elsewhere: its start
  // and end are that zone's midnights. Zones up to half a day from the device's keep its dates.
  const READ_IN = ['UTC', 'Europe/Berlin', 'America/New_York', 'Asia/Tokyo', 'Australia/Lord_Howe', 'America/Los_Angeles'];
  const DAYS = ['2026-03-08', '2026-03-29', '2026-04-05', '2026-10-04', '2026-10-25', '2026-11-01'];
  const cases = READ_IN.flatMap((zone) =>
    DAYS.flatMap((day) => {
      const start = zonedTimeToInstant(day, null, zone);
      const end = zonedTimeToInstant(addDays(day, 2), null, zone);
      const apart = Math.abs(start - fromDateStr(day).getTime());
      return apart < 12 * 3_600_000 ? [[zone, day, start, end] as const] : [];
    }),
  );

  it.each(cases)('in %s, from %s, covers its two dates here and keeps its dismiss key', (_zone, day, start, end) => {
    const read = event({ title: 'Trip', allDay: true, start, end });
    const here = event({ title: 'Trip', allDay: true, start: fromDateStr(day).getTime(), end: fromDateStr(addDays(day, 2)).getTime() });
    expect(eventDays(read)).toEqual([day, addDays(day, 1)]);
    expect(dismissKey(read)).toBe(dismissKey(here));
    expect([...eventsByDay([read], addDays(day, -1), addDays(day, 2)).keys()].sort()).toEqual([day, addDays(day, 1)]);
    expect(describeEventTime(read, addDays(day, 1))).toBe(describeEventTime(here, addDays(day, 1)));
  });

  it('covers one date when it lasts one day or no time at all', () => {
    const start = zonedTimeToInstant('2026-03-29', null, 'UTC');
    const local = toDateStr(start + 12 * 3_600_000);
    expect(eventDays(event({ allDay: true, start, end: start + 86_400_000 }))).toEqual([local]);
    expect(eventDays(event({ allDay: true, start, end: start }))).toEqual([local]);
  });
});
