// The reader of subscribed calendars. Feed text comes from anywhere: a line, date or rule that
// cannot be read is skipped, and only a text that is no calendar at all is refused.
import { t } from '../i18n';
import { compareEvents, type CalendarEvent } from './calendarEvents';
import { expandRule, parseRecurrenceRule } from './icsRules';
import { addIcsDays, icsInstant, parseContentLine, parseIcsDate, parseIcsDuration, unescapeText, unfoldLines, type ContentLine, type IcsDate } from './icsValues';

export interface IcsWindow {
  readonly from: number;
  readonly to: number;
}

export interface ParsedCalendar {
  readonly name: string | null;
  readonly color: string | null;
  readonly events: CalendarEvent[];
}

/** A text that does not hold a whole calendar. */
export class NotACalendarError extends Error {}

type Props = ReadonlyMap<string, readonly ContentLine[]>;

interface Component {
  readonly props: Props;
  readonly uid: string | null;
  readonly start: IcsDate | null;
}

const MS_HOUR = 3_600_000;

function first(props: Props, name: string): ContentLine | undefined {
  return props.get(name)?.[0];
}

function text(props: Props, name: string): string | null {
  const line = first(props, name);
  return line === undefined ? null : unescapeText(line.value).trim();
}

function dateOf(line: ContentLine | undefined, defaultZone: string | null): IcsDate | null {
  return line === undefined ? null : parseIcsDate(line.value, line.params, defaultZone);
}

/** Every instant of every comma-separated item of every such property. */
function instantsOf(props: Props, name: string, defaultZone: string | null): IcsDate[] {
  return (props.get(name) ?? []).flatMap((line) =>
    line.value.split(',').flatMap((item) => {
      const d = parseIcsDate(item, line.params, defaultZone);
      return d ? [d] : [];
    }),
  );
}

interface Collected {
  readonly calendar: Map<string, ContentLine[]>;
  readonly events: Map<string, ContentLine[]>[];
}

function collect(source: string): Collected {
  const calendar = new Map<string, ContentLine[]>();
  const events: Map<string, ContentLine[]>[] = [];
  let depth = 0;
  let open: Map<string, ContentLine[]> | null = null;
  let sawCalendar = false;
  let closedCalendar = false;
  for (const raw of unfoldLines(source)) {
    const line = parseContentLine(raw);
    if (line === null) continue;
    if (line.name === 'BEGIN') {
      const what = line.value.trim().toUpperCase();
      if (depth === 0 && what === 'VCALENDAR') sawCalendar = true;
      if (depth === 1 && what === 'VEVENT') open = new Map();
      depth += 1;
    } else if (line.name === 'END') {
      depth = Math.max(0, depth - 1);
      const what = line.value.trim().toUpperCase();
      if (depth === 1 && what === 'VEVENT' && open) {
        events.push(open);
        open = null;
      } else if (what === 'VCALENDAR') closedCalendar = true;
    } else {
      const target = depth === 2 && open ? open : depth === 1 && !open ? calendar : null;
      if (!target) continue;
      const same = target.get(line.name);
      if (same) same.push(line);
      else target.set(line.name, [line]);
    }
  }
  // An event left open is dropped with what it held, but a body that never opened or never closed a calendar is an error page or a cut-off transfer:
  // its events would replace the good ones the feed had.
  if (!sawCalendar || !closedCalendar) throw new NotACalendarError(t('calendar.couldNotReadThisCalendar'));
  return { calendar, events };
}

function calendarColor(props: Props): string | null {
  const value = first(props, 'X-APPLE-CALENDAR-COLOR')?.value.trim() ?? '';
  return /^#(?:[0-9a-f]{6}|[0-9a-f]{8})$/i.test(value) ? value.slice(0, 7).toLowerCase() : null;
}

function daysLater(d: IcsDate, days: number): number {
  return icsInstant(addIcsDays(d, days));
}

/** The end of an event that starts at `start`, from its own properties or its master's. */
function endOf(own: Component, master: Component | undefined, start: IcsDate, startMs: number, isOverride: boolean, defaultZone: string | null): number {
  const isDate = start.zone.kind === 'date';
  const ownEnd = first(own.props, 'DTEND');
  const dtEnd = ownEnd ?? (master ? first(master.props, 'DTEND') : undefined);
  const fallback = isDate ? daysLater(start, 1) : startMs + MS_HOUR;
  if (dtEnd !== undefined) {
    // An occurrence lasts as long as its series; an override with its own end keeps that end.
    const lengthOf = isOverride && ownEnd === undefined ? master : isOverride ? undefined : own;
    if (lengthOf === undefined) {
      const end = dateOf(dtEnd, defaultZone);
      return end ? icsInstant(end) : fallback;
    }
    const end = dateOf(first(lengthOf.props, 'DTEND'), defaultZone);
    if (!end || !lengthOf.start) return fallback;
    if (isDate && end.zone.kind === 'date' && lengthOf.start.zone.kind === 'date') {
      const days = Math.round((Date.UTC(end.year, end.month - 1, end.day) - Date.UTC(lengthOf.start.year, lengthOf.start.month - 1, lengthOf.start.day)) / 86_400_000);
      return daysLater(start, days);
    }
    return startMs + (icsInstant(end) - icsInstant(lengthOf.start));
  }
  const durationLine = first(own.props, 'DURATION') ?? (master ? first(master.props, 'DURATION') : undefined);
  if (durationLine !== undefined) {
    const { days, ms } = parseIcsDuration(durationLine.value);
    return (days !== 0 ? daysLater(start, days) : startMs) + ms;
  }
  return isDate ? daysLater(start, 1) : startMs;
}

function buildEvent(own: Component, master: Component | undefined, start: IcsDate, uid: string, sourceId: string, isOverride: boolean, defaultZone: string | null): CalendarEvent | null {
  const inherited = (name: string): string | null => text(own.props, name) ?? (master ? text(master.props, name) : null);
  if (inherited('STATUS')?.toUpperCase() === 'CANCELLED') return null;
  const startMs = icsInstant(start);
  const end = endOf(own, master, start, startMs, isOverride, defaultZone);
  const url = (first(own.props, 'URL') ?? (master ? first(master.props, 'URL') : undefined))?.value.trim() ?? '';
  return {
    id: `${uid}@${startMs}`,
    sourceId,
    title: inherited('SUMMARY') || t('calendar.noTitle'),
    start: startMs,
    end: Math.max(end, startMs),
    allDay: start.zone.kind === 'date',
    location: inherited('LOCATION') || null,
    notes: inherited('DESCRIPTION') || null,
    url: url || null,
  };
}

function occurrencesOf(master: Component, window: IcsWindow, defaultZone: string | null): IcsDate[] {
  const start = master.start!;
  const rrule = first(master.props, 'RRULE');
  let found: IcsDate[];
  if (rrule === undefined) found = [start];
  else {
    const rule = parseRecurrenceRule(rrule.value, start);
    found = rule ? expandRule(rule, start, window) : [];
  }
  return [...found, ...instantsOf(master.props, 'RDATE', defaultZone)];
}

/**
 * The calendar's name, colour and the events of the window: every recurring event expanded,
 * overrides put in place of their occurrences, exceptions and cancelled ones left out.
 */
export function parseIcs(source: string, sourceId: string, window: IcsWindow): ParsedCalendar {
  const { calendar, events: raw } = collect(source);
  const defaultZone = first(calendar, 'X-WR-TIMEZONE')?.value.trim() || null;
  const components = raw.map((props) => ({ props, uid: text(props, 'UID') || null, start: dateOf(first(props, 'DTSTART'), defaultZone) }));

  const overrides = new Map<string, Component>();
  const masters: Component[] = [];
  const masterOf = new Map<string, Component>();
  for (const c of components) {
    const recurrenceId = dateOf(first(c.props, 'RECURRENCE-ID'), defaultZone);
    if (first(c.props, 'RECURRENCE-ID') !== undefined) {
      if (recurrenceId && c.uid !== null) overrides.set(`${c.uid}\u0000${icsInstant(recurrenceId)}`, c);
    } else {
      masters.push(c);
      if (c.uid !== null && !masterOf.has(c.uid)) masterOf.set(c.uid, c);
    }
  }

  const out: CalendarEvent[] = [];
  const push = (e: CalendarEvent | null): void => void (e && out.push(e));
  for (const master of masters) {
    const uid = master.uid ?? `noid-${out.length}`;
    if (!master.start) continue;
    const excluded = new Set(instantsOf(master.props, 'EXDATE', defaultZone).map(icsInstant));
    for (const occurrence of occurrencesOf(master, window, defaultZone)) {
      const at = icsInstant(occurrence);
      if (excluded.has(at)) continue;
      const key = `${uid}\u0000${at}`;
      const override = master.uid !== null ? overrides.get(key) : undefined;
      if (override) {
        overrides.delete(key);
        push(buildEvent(override, master, override.start ?? occurrence, uid, sourceId, true, defaultZone));
      } else push(buildEvent(master, undefined, occurrence, uid, sourceId, false, defaultZone));
    }
  }
  for (const override of overrides.values()) {
    if (!override.start || override.uid === null) continue;
    push(buildEvent(override, masterOf.get(override.uid), override.start, override.uid, sourceId, true, defaultZone));
  }

  const kept = out.filter((e) => e.end > window.from && e.start <= window.to).sort(compareEvents);
  return { name: text(calendar, 'X-WR-CALNAME') || null, color: calendarColor(calendar), events: kept };
}
