// The reader of subscribed calendars. Feed text comes from anywhere: a line, date or rule that
// cannot be read is skipped, and only a text that is no calendar at all is refused.
import { t } from '../i18n';
import { sortEvents, type CalendarEvent } from './calendarEvents';
import { expandRule, parseRecurrenceRule, type Occurrences } from './icsRules';
import { addIcsDays, icsInstant, instantOnDay, onDayNumber, parseContentLine, parseIcsDate, parseIcsDuration, unescapeText, unfoldLines, type ContentLine, type IcsDate } from './icsValues';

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
const RUN_LENGTH = 4096;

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
  const lines = unfoldLines(source);
  // Indexed rather than for-of: the loop runs once per read, mostly before the engine optimises it,
  // and a for-of then makes an iterator result per line.
  for (let i = 0; i < lines.length; i++) {
    const line = parseContentLine(lines[i]!);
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

/** How long an event lasts: whole days on the wall clock plus milliseconds. */
interface Length {
  readonly days: number;
  readonly ms: number;
}

function defaultLength(isDate: boolean, endUnreadable: boolean): Length {
  return isDate ? { days: 1, ms: 0 } : { days: 0, ms: endUnreadable ? MS_HOUR : 0 };
}

// A series' length and texts are the same for each of its occurrences: read once per component.
const lengths = new WeakMap<Component, Length>();
const details = new WeakMap<Component, Details>();

/** DTEND − DTSTART (in days between two dates), else DURATION, else the default for its kind. */
function lengthOf(c: Component, defaultZone: string | null): Length {
  const known = lengths.get(c);
  if (known) return known;
  const isDate = c.start?.zone.kind === 'date';
  const dtEnd = first(c.props, 'DTEND');
  const durationLine = first(c.props, 'DURATION');
  let length: Length;
  if (dtEnd !== undefined) {
    const end = dateOf(dtEnd, defaultZone);
    if (!end || !c.start) length = defaultLength(isDate, true);
    else if (isDate && end.zone.kind === 'date')
      length = { days: Math.round((Date.UTC(end.year, end.month - 1, end.day) - Date.UTC(c.start.year, c.start.month - 1, c.start.day)) / 86_400_000), ms: 0 };
    else length = { days: 0, ms: icsInstant(end) - icsInstant(c.start) };
  } else if (durationLine !== undefined) length = parseIcsDuration(durationLine.value);
  else length = defaultLength(isDate, false);
  lengths.set(c, length);
  return length;
}

/** The end of an event that starts at `start` and lasts `length`. */
function endAfter(start: IcsDate, startMs: number, length: Length): number {
  return (length.days !== 0 ? daysLater(start, length.days) : startMs) + length.ms;
}

/** The end of an override that starts at `start`, from its own properties or its master's. */
function overrideEnd(own: Component, master: Component | undefined, start: IcsDate, startMs: number, defaultZone: string | null): number {
  const isDate = start.zone.kind === 'date';
  let length: Length;
  if (!master) length = lengthOf(own, defaultZone);
  else {
    // An override keeps its own end; without one it lasts as long as its series.
    const ownEnd = first(own.props, 'DTEND');
    if (ownEnd !== undefined) {
      const end = dateOf(ownEnd, defaultZone);
      if (end) return icsInstant(end);
      length = defaultLength(isDate, true);
    } else if (first(master.props, 'DTEND') !== undefined || first(own.props, 'DURATION') === undefined) length = lengthOf(master, defaultZone);
    else length = lengthOf(own, defaultZone);
  }
  return endAfter(start, startMs, length);
}

interface Details {
  readonly cancelled: boolean;
  readonly title: string;
  readonly location: string | null;
  readonly notes: string | null;
  readonly url: string | null;
}

function detailsOf(own: Component, master: Component | undefined): Details {
  const known = master ? undefined : details.get(own);
  if (known) return known;
  const inherited = (name: string): string | null => text(own.props, name) ?? (master ? text(master.props, name) : null);
  const url = (first(own.props, 'URL') ?? (master ? first(master.props, 'URL') : undefined))?.value.trim() ?? '';
  const found: Details = {
    cancelled: inherited('STATUS')?.toUpperCase() === 'CANCELLED',
    title: inherited('SUMMARY') || t('calendar.noTitle'),
    location: inherited('LOCATION') || null,
    notes: inherited('DESCRIPTION') || null,
    url: url || null,
  };
  if (!master) details.set(own, found);
  return found;
}

/** `idPrefix` is the UID and "@", made once per series rather than once per occurrence. */
function eventOf(d: Details, allDay: boolean, startMs: number, end: number, idPrefix: string, sourceId: string): CalendarEvent {
  return { id: `${idPrefix}${startMs}`, sourceId, title: d.title, start: startMs, end: Math.max(end, startMs), allDay, location: d.location, notes: d.notes, url: d.url };
}

/** An override in place of its occurrence; one whose series is missing stands alone. */
function overrideEvent(own: Component, master: Component | undefined, start: IcsDate, uid: string, sourceId: string, defaultZone: string | null): CalendarEvent | null {
  const d = detailsOf(own, master);
  if (d.cancelled) return null;
  const startMs = icsInstant(start);
  return eventOf(d, start.zone.kind === 'date', startMs, overrideEnd(own, master, start, startMs, defaultZone), `${uid}@`, sourceId);
}

const NONE: Occurrences = { days: [], at: [] };

/** A series' starts: those of its rule, on its start's wall clock, then the readings it lists (DTSTART without a rule, RDATE). */
function occurrencesOf(master: Component, start: IcsDate, window: IcsWindow, defaultZone: string | null): { ruled: Occurrences; listed: IcsDate[] } {
  const rrule = first(master.props, 'RRULE');
  const listed = master.props.has('RDATE') ? instantsOf(master.props, 'RDATE', defaultZone) : [];
  if (rrule === undefined) return { ruled: NONE, listed: [start, ...listed] };
  const rule = parseRecurrenceRule(rrule.value, start);
  return { ruled: rule ? expandRule(rule, start, window) : NONE, listed };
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
  // Most series have no overrides: their occurrences need no key to look one up.
  const overridden = new Set<string>();
  const masters: Component[] = [];
  const masterOf = new Map<string, Component>();
  for (const c of components) {
    const recurrenceLine = first(c.props, 'RECURRENCE-ID');
    if (recurrenceLine !== undefined) {
      const recurrenceId = dateOf(recurrenceLine, defaultZone);
      if (recurrenceId && c.uid !== null) {
        overrides.set(`${c.uid}\u0000${icsInstant(recurrenceId)}`, c);
        overridden.add(c.uid);
      }
    } else {
      masters.push(c);
      if (c.uid !== null && !masterOf.has(c.uid)) masterOf.set(c.uid, c);
    }
  }

  // Only what lies in the window is kept.
  // Kept in runs of a few thousand and put together once their number is known: an array grown a
  // push at a time past some tens of thousands of items costs many times more per item.
  const runs: CalendarEvent[][] = [];
  let run: CalendarEvent[] = [];
  let kept = 0;
  // Events without a UID are told apart by how many were made before them, kept or not.
  let made = 0;
  const inWindow = (start: number, end: number): boolean => end > window.from && start <= window.to;
  const keep = (e: CalendarEvent): void => {
    if (run.length === RUN_LENGTH) {
      runs.push(run);
      run = [];
    }
    run.push(e);
    kept += 1;
  };
  const push = (e: CalendarEvent | null): void => {
    if (!e) return;
    made += 1;
    if (inWindow(e.start, e.end)) keep(e);
  };
  for (const master of masters) {
    const uid = master.uid ?? `noid-${made}`;
    if (!master.start) continue;
    const excluded = master.props.has('EXDATE') ? new Set(instantsOf(master.props, 'EXDATE', defaultZone).map(icsInstant)) : null;
    const mayOverride = master.uid !== null && overridden.has(master.uid);
    // A series' texts and length hold for each of its occurrences: read once, not per occurrence.
    const details = detailsOf(master, undefined);
    const length = details.cancelled ? null : lengthOf(master, defaultZone);
    const idPrefix = `${uid}@`;
    const start = master.start;
    /** One start: a listed reading, or (`date` null) the series' start moved to day number `day`. */
    const occur = (date: IcsDate | null, day: number, at: number): void => {
      if (excluded?.has(at)) return;
      const key = mayOverride ? `${uid}\u0000${at}` : '';
      const override = mayOverride ? overrides.get(key) : undefined;
      if (override) {
        overrides.delete(key);
        push(overrideEvent(override, master, override.start ?? date ?? onDayNumber(start, day), uid, sourceId, defaultZone));
      } else if (length) {
        // A rule's occurrence is read from its day number: no reading is made for it.
        const end = Math.max(date ? endAfter(date, at, length) : (length.days !== 0 ? instantOnDay(start, day + length.days) : at) + length.ms, at);
        // The expansion starts a little before the window: a record is made only for what is kept.
        made += 1;
        if (inWindow(at, end)) keep(eventOf(details, (date ?? start).zone.kind === 'date', at, end, idPrefix, sourceId));
      }
    };
    const { ruled, listed } = occurrencesOf(master, start, window, defaultZone);
    for (let i = 0; i < ruled.at.length; i++) occur(null, ruled.days[i]!, ruled.at[i]!);
    for (const date of listed) occur(date, 0, icsInstant(date));
  }
  for (const override of overrides.values()) {
    if (!override.start || override.uid === null) continue;
    push(overrideEvent(override, masterOf.get(override.uid), override.start, override.uid, sourceId, defaultZone));
  }

  runs.push(run);
  const out = new Array<CalendarEvent>(kept);
  let at = 0;
  for (const r of runs) for (const e of r) out[at++] = e;
  return { name: text(calendar, 'X-WR-CALNAME') || null, color: calendarColor(calendar), events: sortEvents(out) };
}
