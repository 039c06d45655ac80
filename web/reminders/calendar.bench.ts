// Run with: npx vitest bench --run web/reminders/calendar.bench.ts
// Reading feeds of ten years of daily and weekly series (1 MB and 10 MB of text), and the lists'
// view of 5,000 events over the 70 days of the window.
import { bench, describe } from 'vitest';
import { eventsByDay, type CalendarEvent } from './calendarEvents';
import { calendarWindow, visibleCalendarEvents, type CalendarState } from './calendarStore';
import { parseIcs } from './icsRead';

const NOW = Date.UTC(2026, 5, 10, 12);
const window = calendarWindow(NOW);

/** Series starting over the ten years before now, daily and weekly, until the text reaches `bytes`. */
function feedOf(bytes: number): string {
  const lines = ['BEGIN:VCALENDAR', 'VERSION:2.0', 'X-WR-CALNAME:Load', 'X-WR-TIMEZONE:Europe/Berlin'];
  let size = 0;
  for (let i = 0; size < bytes; i++) {
    const start = new Date(NOW - ((i * 7919) % 3650) * 86_400_000).toISOString().slice(0, 10).replace(/-/g, '');
    const event = [
      'BEGIN:VEVENT',
      `UID:series-${i}@load.test`,
      `DTSTART;TZID=Europe/Berlin:${start}T${String(7 + (i % 10)).padStart(2, '0')}3000`,
      'DURATION:PT45M',
      `RRULE:FREQ=${i % 2 ? 'WEEKLY;BYDAY=MO,WE' : 'DAILY'};COUNT=${1000 + (i % 3000)}`,
      `SUMMARY:Series number ${i} with a fairly ordinary title`,
      `DESCRIPTION:${'Notes about the meeting\\, with an agenda. '.repeat(3)}`,
      'END:VEVENT',
    ];
    size += event.join('\r\n').length + 2;
    lines.push(...event);
  }
  lines.push('END:VCALENDAR');
  return lines.join('\r\n');
}

const oneMb = feedOf(1_000_000);
const tenMb = feedOf(10_000_000);

const events: CalendarEvent[] = Array.from({ length: 5000 }, (_, i) => {
  const start = window.from + (i % 70) * 86_400_000 + (i % 12) * 3_600_000;
  return { id: `e${i}`, sourceId: 'feed', title: `Event ${i % 4000}`, start, end: start + 3_600_000, allDay: i % 25 === 0, location: null, notes: null, url: null };
});
const state = { events, dismissed: { [`${events[3]!.start}|${events[3]!.end}|event 3`]: 1 }, showInLists: true } as unknown as CalendarState;
const from = new Date(window.from).toISOString().slice(0, 10);
const to = new Date(window.to).toISOString().slice(0, 10);

describe('parseIcs, ten years of daily and weekly series', () => {
  // A few rounds each: one read of the large feed takes seconds.
  bench(
    '1 MB feed',
    () => {
      parseIcs(oneMb, 'feed', window);
    },
    { iterations: 5, warmupIterations: 1, time: 0 },
  );
  bench(
    '10 MB feed',
    () => {
      parseIcs(tenMb, 'feed', window);
    },
    { iterations: 3, warmupIterations: 1, time: 0 },
  );
});

describe('the lists over the 70-day window, 5,000 events', () => {
  bench('visibleCalendarEvents and eventsByDay', () => {
    eventsByDay(visibleCalendarEvents({ ...state }), from, to);
  });
});
