// Calendar events as the lists, the reminders and the day pages read them. Pure functions only.
import { t } from '../i18n';
import { addDays, formatDateLong, formatTime, formatTimeRange, localeTag, minutesOfTime, toDateStr, toTimeStr, weekdayOf, type CalendarFeed } from '../model';

/** One occurrence of an appointment from a feed or a mirror; held in memory only. */
export interface CalendarEvent {
  /** Feed: UID, "@", start ms. Mirror: mirror id, ":", the mirrored event's id. */
  readonly id: string;
  readonly sourceId: string;
  readonly title: string;
  readonly start: number;
  /** Never before `start`. */
  readonly end: number;
  readonly allDay: boolean;
  readonly location: string | null;
  readonly notes: string | null;
  readonly url: string | null;
}

const MAX_EVENT_DAYS = 367;

/** The same appointment brought by two calendars has the same key. */
export function dismissKey(event: CalendarEvent): string {
  const title = event.title.trim().toLowerCase();
  return event.allDay ? `${toDateStr(event.start)}|allday|${title}` : `${event.start}|${event.end}|${title}`;
}

function lastDayOf(event: CalendarEvent): string {
  return toDateStr(Math.max(event.start, event.end - 1));
}

/** The local dates the event covers, at most 367. */
export function eventDays(event: CalendarEvent): string[] {
  const first = toDateStr(event.start);
  const last = lastDayOf(event);
  const days: string[] = [];
  for (let day = first; day <= last && days.length < MAX_EVENT_DAYS; day = addDays(day, 1)) days.push(day);
  return days;
}

export function eventsOn(events: readonly CalendarEvent[], date: string): CalendarEvent[] {
  return events.filter((e) => eventDays(e).includes(date));
}

/** The first event of each dismiss key. */
export function distinctEvents(events: readonly CalendarEvent[]): CalendarEvent[] {
  const seen = new Set<string>();
  return events.filter((e) => {
    const key = dismissKey(e);
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

let collator: { readonly tag: string | undefined; readonly compare: (a: string, b: string) => number } | null = null;

/** The language's order of texts; one collator per language, as making one is slow. */
function textOrder(): (a: string, b: string) => number {
  const tag = localeTag();
  if (collator === null || collator.tag !== tag) collator = { tag, compare: new Intl.Collator(tag).compare };
  return collator.compare;
}

function inOrder(a: CalendarEvent, b: CalendarEvent, compareTexts: (a: string, b: string) => number): number {
  if (a.allDay !== b.allDay) return a.allDay ? -1 : 1;
  return a.start - b.start || compareTexts(a.title, b.title);
}

/** All-day first, then by start, then by title in the language's order. */
export function compareEvents(a: CalendarEvent, b: CalendarEvent): number {
  return inOrder(a, b, textOrder());
}

// Past this many events, titles are ranked once so that ties compare numbers, not texts.
const RANK_TITLES_FROM = 256;

/** Sorts in place by `compareEvents`, asking for the language once rather than per comparison. */
export function sortEvents(events: CalendarEvent[]): CalendarEvent[] {
  const compareTexts = textOrder();
  if (events.length < RANK_TITLES_FROM) return events.sort((a, b) => inOrder(a, b, compareTexts));
  // Titles the collator calls equal share a rank, so the stable sort keeps them as they came.
  const titles = [...new Set(events.map((e) => e.title))].sort(compareTexts);
  const rank = new Map<string, number>();
  titles.forEach((title, i) => rank.set(title, i > 0 && compareTexts(titles[i - 1]!, title) === 0 ? rank.get(titles[i - 1]!)! : i));
  const byRank = (a: string, b: string): number => rank.get(a)! - rank.get(b)!;
  return events.sort((a, b) => inOrder(a, b, byRank));
}

/** Date → the distinct events of that day between two dates (inclusive), each day sorted. */
export function eventsByDay(events: readonly CalendarEvent[], from: string, to: string): Map<string, CalendarEvent[]> {
  const byDay = new Map<string, CalendarEvent[]>();
  for (const event of distinctEvents(events)) {
    for (const day of eventDays(event)) {
      if (day < from || day > to) continue;
      const list = byDay.get(day);
      if (list) list.push(event);
      else byDay.set(day, [event]);
    }
  }
  for (const list of byDay.values()) sortEvents(list);
  return byDay;
}

export function eventStillOn(event: CalendarEvent, now: number): boolean {
  return event.allDay || event.end > now;
}

const timeOf = (ms: number): string => formatTime(toTimeStr(ms));

/** The event's time as one of its days shows it, in the clock style the rest of the app writes. */
export function describeEventTime(event: CalendarEvent, day: string): string {
  const first = toDateStr(event.start);
  const last = lastDayOf(event);
  if (event.allDay) {
    if (first === last) return t('calendarEvents.allDay');
    const days = eventDays(event);
    return t('calendarEvents.allDayDayOf', { day: days.indexOf(day) + 1, total: days.length });
  }
  if (first === day && last === day) {
    if (event.end - event.start <= 60_000) return timeOf(event.start);
    // Minutes on the wall clock, so a span over a clock change or up to midnight reads as its two clock times.
    const start = toTimeStr(event.start);
    return formatTimeRange(start, (minutesOfTime(toTimeStr(event.end)) - minutesOfTime(start) + 1440) % 1440);
  }
  if (first === day) return t('calendarEvents.fromTime', { time: timeOf(event.start) });
  if (last === day) return t('calendarEvents.untilTime', { time: timeOf(event.end) });
  return t('calendarEvents.allDay');
}

/** The event's date and time in full. */
export function describeEventWhen(event: CalendarEvent): string {
  const first = toDateStr(event.start);
  const last = lastDayOf(event);
  if (event.allDay) {
    return first === last ? t('calendarEvents.dateAllDay', { date: formatDateLong(first) }) : `${formatDateLong(first)} – ${formatDateLong(last)}`;
  }
  if (first === last) return `${formatDateLong(first)} · ${describeEventTime(event, first)}`;
  return `${formatDateLong(first)} ${timeOf(event.start)} – ${formatDateLong(toDateStr(event.end))} ${timeOf(event.end)}`;
}

/** The feed's own offset when it has the field (null included), else the default. */
export function feedReminderMinutes(feed: CalendarFeed | undefined, fallback: number | null): number | null {
  return feed !== undefined && 'reminderMinutes' in feed ? (feed.reminderMinutes ?? null) : fallback;
}

/** Start minus the offset when that is after the lower bound; never for all-day events. */
export function eventReminderAt(event: CalendarEvent, offsetMinutes: number, lowerBound: number): number | null {
  if (event.allDay) return null;
  const at = event.start - Math.max(0, offsetMinutes) * 60_000;
  return at > lowerBound ? at : null;
}

/** A map search for the place. */
export function mapsUrl(location: string): string {
  return `https://www.openstreetmap.org/search?${new URLSearchParams({ q: location.trim() }).toString()}`;
}

export function isWeekStart(date: string, firstWeekday: number): boolean {
  return weekdayOf(date) === firstWeekday;
}
