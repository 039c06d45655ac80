import { useMemo } from 'react';
import { eventsByDay, useCalendar, visibleCalendarEvents } from '../reminders';
import { EventRow } from './EventRow';
import './calendarEvents.css';

/** The appointments of one day from the subscribed and mirrored calendars, each with a way to hide it. */
export function CalendarDayEvents({ day, label }: { readonly day: string; readonly label: string }) {
  const visible = useCalendar(visibleCalendarEvents);
  const events = useMemo(() => eventsByDay(visible, day, day).get(day) ?? [], [visible, day]);
  if (events.length === 0) return null;
  return (
    <section className="day-events" aria-label={label}>
      <ul className="day-events__list">
        {events.map((event) => (
          <EventRow key={event.id} event={event} day={day} />
        ))}
      </ul>
    </section>
  );
}
