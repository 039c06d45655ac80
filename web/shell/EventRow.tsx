import { CalendarDays, EyeOff, X } from 'lucide-react';
import { openLink } from '../desktop';
import { t } from '../i18n';
import { todayStr } from '../model';
import {
  calendarStore,
  describeEventTime,
  describeEventWhen,
  dismiss,
  dismissKey,
  eventLastDay,
  eventOfKey,
  mapsUrl,
  restore,
  selectEvent,
  sourceLabel,
  sourceOfEvent,
  useCalendar,
  type CalendarEvent,
} from '../reminders';
import { IconButton } from '../ui';
import { uiStore } from './uiStore';

/** Selects an event in place of any task, or clears it when it was already selected. */
export function toggleEventSelection(key: string): void {
  uiStore.getState().clearSelected();
  selectEvent(calendarStore.getState().selectedEvent === key ? null : key);
}

/** A calendar event as a row among tasks: its source's colour, title, place and time on `day`. */
export function EventRow({ event, day }: { readonly event: CalendarEvent; readonly day: string }) {
  const key = dismissKey(event);
  const source = useCalendar((s) => sourceOfEvent(s, event));
  const selected = useCalendar((s) => s.selectedEvent === key);
  const color = source?.color ?? undefined;
  return (
    <li className={selected ? 'event-row event-row--selected' : 'event-row'} style={color ? { borderColor: color } : undefined}>
      <div
        role="button"
        tabIndex={0}
        className="event-row__main"
        aria-pressed={selected}
        title={source ? t('calendarEvents.fromSource', { name: sourceLabel(source) }) : undefined}
        onClick={() => toggleEventSelection(key)}
        onKeyDown={(e) => {
          if (e.key !== 'Enter') return;
          e.preventDefault();
          toggleEventSelection(key);
        }}
      >
        <CalendarDays className="event-row__icon" size={14} style={color ? { color } : undefined} aria-hidden />
        <span className="event-row__time">{describeEventTime(event, day)}</span>
        <span className="event-row__title">{event.title}</span>
        {event.location && <span className="event-row__place">{event.location}</span>}
      </div>
      <IconButton label={t('calendar.hideEvent', { title: event.title })} icon={EyeOff} iconSize={14} onClick={() => dismiss(event)} />
    </li>
  );
}

const close = () => selectEvent(null);

/** The detail column for the selected event, or a note that it has gone from the calendar. */
export function EventDetail({ eventKey }: { readonly eventKey: string }) {
  const event = useCalendar((s) => eventOfKey(s, eventKey));
  const source = useCalendar((s) => (event ? sourceOfEvent(s, event) : undefined));
  const dismissed = useCalendar((s) => eventKey in s.dismissed);
  if (!event) {
    return (
      <section className="event-detail" aria-label={t('common.calendar')}>
        <p className="event-detail__gone">{t('calendarEvents.noLongerThere')}</p>
        <button type="button" className="btn" onClick={close}>
          {t('calendarEvents.close')}
        </button>
      </section>
    );
  }
  const color = source?.color ?? 'var(--accent)';
  // Dismissing is offered while the event still covers today or lies ahead.
  const canDismiss = eventLastDay(event) >= todayStr();
  return (
    <section className="event-detail" aria-label={event.title}>
      <header className="event-detail__head">
        {source && (
          <span className="event-detail__source" style={{ color }}>
            <CalendarDays size={14} aria-hidden /> {sourceLabel(source)}
          </span>
        )}
        <IconButton label={t('calendarEvents.close')} icon={X} iconSize={16} onClick={close} />
      </header>
      <h2 className="event-detail__title">{event.title}</h2>
      <p className="event-detail__when">{describeEventWhen(event)}</p>
      {event.location && (
        <button
          type="button"
          className="link-btn event-detail__place"
          aria-label={t('calendarEvents.openMap', { place: event.location })}
          onClick={() => void openLink(mapsUrl(event.location!)).catch(() => undefined)}
        >
          {event.location}
        </button>
      )}
      {event.notes && <p className="event-detail__notes">{event.notes}</p>}
      {event.url && (
        <button type="button" className="btn event-detail__link" onClick={() => void openLink(event.url!).catch(() => undefined)}>
          {t('calendarEvents.openLink')}
        </button>
      )}
      <p className="event-detail__origin">{source?.kind === 'mirror' ? t('calendarEvents.sharedFromDevice', { device: source.deviceName }) : t('calendarEvents.fromACalendarYouSubscribedTo')}</p>
      {dismissed ? (
        <>
          <p className="event-detail__note">{t('calendarEvents.dismissedNote')}</p>
          <button type="button" className="btn" onClick={() => restore(eventKey)}>
            {t('calendarEvents.showAgain')}
          </button>
        </>
      ) : (
        canDismiss && (
          <button type="button" className="btn" onClick={() => dismiss(event)}>
            {t('calendarEvents.dismissFromList')}
          </button>
        )
      )}
    </section>
  );
}
