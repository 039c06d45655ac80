import { EyeOff } from 'lucide-react';
import { useMemo } from 'react';
import { t } from '../i18n';
import { clockStyle } from '../model';
import { describeEventTime, dismiss, eventsByDay, useCalendar, visibleCalendarEvents } from '../reminders';
import { IconButton } from '../ui';
import './calendarEvents.css';

/** The appointments of one day from the subscribed and mirrored calendars, each with a way to hide it. */
export function CalendarDayEvents({ day, label }: { readonly day: string; readonly label: string }) {
  const visible = useCalendar(visibleCalendarEvents);
  const feeds = useCalendar((s) => s.feeds);
  const mirrors = useCalendar((s) => s.mirrors);
  const events = useMemo(() => eventsByDay(visible, day, day).get(day) ?? [], [visible, day]);
  if (events.length === 0) return null;
  const colorOf = (sourceId: string) => feeds.find((f) => f.id === sourceId)?.color ?? mirrors.find((m) => m.id === sourceId)?.color ?? undefined;
  const force24 = clockStyle() === '24';
  return (
    <section className="day-events" aria-label={label}>
      <ul className="day-events__list">
        {events.map((event) => (
          <li key={event.id} className="day-events__event" style={{ borderColor: colorOf(event.sourceId) }}>
            <span className="day-events__time">{describeEventTime(event, day, force24)}</span>
            <span className="day-events__title">{event.title}</span>
            {event.location && <span className="day-events__place">{event.location}</span>}
            <IconButton label={t('calendar.hideEvent', { title: event.title })} icon={EyeOff} iconSize={14} onClick={() => dismiss(event)} />
          </li>
        ))}
      </ul>
    </section>
  );
}
