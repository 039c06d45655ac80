// Calendar events as the lists, the reminders and the day pages read them. Pure functions only.
import { t } from '../i18n';
import { TITLE_MAX, addDays, cutText, formatDateLong, formatTime, formatTimeRange, localeTag, minutesOfTime, toDateStr, toTimeStr, weekdayOf, type CalendarFeed } from '../model';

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

const HALF_DAY_MS = 43_200_000;

type EventSpan = Pick<CalendarEvent, 'start' | 'end' | 'allDay'>;

/**
 * The local date an event begins on. An all-day event begins at a midnight of the zone it was
 * read in, which is no longer this device's once its zone has changed (or when a phone elsewhere
 * wrote it): it is read to the nearest local midnight, so it keeps its dates, on one day each,
 * for a change of up to half a day, without waiting for the next refresh.
 */
export function eventFirstDay(event: EventSpan): string {
  return toDateStr(event.allDay ? event.start + HALF_DAY_MS : event.start);
}

/** The local date an event ends on: that of its last moment; for an all-day one, the day before its end's nearest midnight. */
export function eventLastDay(event: EventSpan): string {
  if (!event.allDay) return toDateStr(Math.max(event.start, event.end - 1));
  const first = eventFirstDay(event);
  const last = addDays(toDateStr(event.end + HALF_DAY_MS), -1);
  return last > first ? last : first;
}

/** The same appointment brought by two calendars has the same key. */
export function dismissKey(event: CalendarEvent): string {
  // Kept within the settings' text limit: a feed's titles are anyone's length.
  const title = cutText(event.title.trim().toLowerCase(), TITLE_MAX);
  return event.allDay ? `${eventFirstDay(event)}|allday|${title}` : `${event.start}|${event.end}|${title}`;
}

/** The local dates the event covers, at most 367. */
export function eventDays(event: CalendarEvent): string[] {
  const first = eventFirstDay(event);
  const last = eventLastDay(event);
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

// Past this many events, titles are ranked once and the order is made by counting sorts on small
// whole numbers: a feed's events share few starts and few titles, so a comparison sort spends most
// of its steps on ties, and its cost per event grows with the feed.
const COUNTING_SORT_FROM = 256;

/** `order` stably reordered by `keys` of its positions, each a whole number from 0 to `size` − 1. */
function countingOrder(order: Int32Array, keys: Int32Array, size: number): Int32Array<ArrayBuffer> {
  const next = new Int32Array(size + 1);
  for (let i = 0; i < order.length; i++) next[keys[order[i]!]! + 1]! += 1;
  for (let k = 0; k < size; k++) next[k + 1]! += next[k]!;
  const out = new Int32Array(order.length);
  for (let i = 0; i < order.length; i++) out[next[keys[order[i]!]!]!++] = order[i]!;
  return out;
}

/** Each distinct title's place in the language's order; titles that compare equal share one. */
function titlePlaces(events: readonly CalendarEvent[], compareTexts: (a: string, b: string) => number): Map<string, number> {
  const seen = new Set<string>();
  // Indexed: run once per list, mostly before the engine optimises it, a for-of over a hundred
  // thousand events made an iterator result for each.
  for (let i = 0; i < events.length; i++) seen.add(events[i]!.title);
  const distinct = [...seen].sort(compareTexts);
  const place = new Map<string, number>();
  distinct.forEach((title, i) => place.set(title, i > 0 && compareTexts(distinct[i - 1]!, title) === 0 ? place.get(distinct[i - 1]!)! : i));
  return place;
}

// Up to this many distinct starts they are gathered in a set and only those are sorted; past it,
// every event's start is sorted (a set of tens of thousands of numbers costs several times more).
const FEW_STARTS = 4096;

/** The distinct starts, ascending: a start's place is found by halving rather than hashing a number. */
function distinctStarts(events: readonly CalendarEvent[]): Float64Array {
  // A feed's events mostly share a few hundred starts.
  const seen = new Set<number>();
  for (let i = 0; i < events.length; i++) if (seen.add(events[i]!.start).size > FEW_STARTS) return everyStartSorted(events);
  return Float64Array.from(seen).sort();
}

function everyStartSorted(events: readonly CalendarEvent[]): Float64Array {
  const starts = new Float64Array(events.length);
  for (let i = 0; i < events.length; i++) starts[i] = events[i]!.start;
  starts.sort();
  let kept = 0;
  for (let i = 0; i < starts.length; i++) if (kept === 0 || starts[i] !== starts[kept - 1]) starts[kept++] = starts[i]!;
  return starts.subarray(0, kept);
}

function placeAmong(sorted: Float64Array, value: number): number {
  let low = 0;
  let high = sorted.length - 1;
  while (low < high) {
    const mid = (low + high) >>> 1;
    if (sorted[mid]! < value) low = mid + 1;
    else high = mid;
  }
  return low;
}

/** Sorts in place by `compareEvents`, asking for the language once rather than per comparison. */
export function sortEvents(events: CalendarEvent[]): CalendarEvent[] {
  const compareTexts = textOrder();
  const n = events.length;
  if (n < COUNTING_SORT_FROM) return events.sort((a, b) => inOrder(a, b, compareTexts));
  // Titles the collator calls equal share a place, so the stable sorts keep them as they came.
  const titlePlace = titlePlaces(events, compareTexts);
  const starts = distinctStarts(events);
  const titleKeys = new Int32Array(n);
  const startKeys = new Int32Array(n);
  // Read in one pass in the events' own order: past this point no record is read again.
  const allDay = new Uint8Array(n);
  let order = new Int32Array(n);
  for (let i = 0; i < n; i++) {
    const e = events[i]!;
    titleKeys[i] = titlePlace.get(e.title)!;
    startKeys[i] = placeAmong(starts, e.start);
    allDay[i] = e.allDay ? 1 : 0;
    order[i] = i;
  }
  // Stable sorts from the last key to the first: title, then start; all-day ones then go first.
  order = countingOrder(order, titleKeys, titlePlace.size);
  order = countingOrder(order, startKeys, starts.length);
  const before = events.slice();
  let placed = 0;
  for (let i = 0; i < n; i++) if (allDay[order[i]!] === 1) events[placed++] = before[order[i]!]!;
  for (let i = 0; i < n; i++) if (allDay[order[i]!] === 0) events[placed++] = before[order[i]!]!;
  return events;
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
  const first = eventFirstDay(event);
  const last = eventLastDay(event);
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
  const first = eventFirstDay(event);
  const last = eventLastDay(event);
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
