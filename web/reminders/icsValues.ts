// The small value forms of calendar text: content lines, escaped text, date values and their zones.
// Outside text arrives here, so every reader answers null for what it cannot read and never throws.
import { dayNumberOf, zoneOffset } from '../model';

export interface ContentLine {
  readonly name: string;
  readonly params: ReadonlyMap<string, string>;
  readonly value: string;
}

/** A wall-clock reading: a date (no time), a UTC time, a time in a named zone, or a floating time. */
export type IcsZone = { readonly kind: 'date' } | { readonly kind: 'utc' } | { readonly kind: 'local' } | { readonly kind: 'zone'; readonly zone: string };

export interface IcsDate {
  readonly year: number;
  readonly month: number;
  readonly day: number;
  readonly hour: number;
  readonly minute: number;
  readonly second: number;
  readonly zone: IcsZone;
}

const MS_DAY = 86_400_000;
const UTC_NAMES = new Set(['Z', 'UTC', 'GMT', 'ETC/UTC', 'ETC/GMT']);

/** Unfolded lines: CRLF and lone CR read as LF, a leading space or tab continues the line before. */
export function unfoldLines(text: string): string[] {
  // One pass over the text: a feed of megabytes is not copied to normalise its line ends first.
  const lines: string[] = [];
  const length = text.length;
  let pending: string | null = null;
  let i = 0;
  while (i <= length) {
    let end = i;
    while (end < length) {
      const c = text.charCodeAt(end);
      if (c === 10 || c === 13) break;
      end += 1;
    }
    const first = i < end ? text.charCodeAt(i) : -1;
    if ((first === 32 || first === 9) && pending !== null) pending += text.slice(i + 1, end);
    else {
      if (pending !== null && pending !== '') lines.push(pending);
      pending = text.slice(i, end);
    }
    if (end >= length) break;
    i = end + (text.charCodeAt(end) === 13 && text.charCodeAt(end + 1) === 10 ? 2 : 1);
  }
  if (pending !== null && pending !== '') lines.push(pending);
  return lines;
}

/** Splits at a separator that lies outside double quotes. */
function splitOutsideQuotes(text: string, separator: string): string[] {
  const pieces: string[] = [];
  let quoted = false;
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c === '"') quoted = !quoted;
    else if (c === separator && !quoted) {
      pieces.push(text.slice(start, i));
      start = i + 1;
    }
  }
  pieces.push(text.slice(start));
  return pieces;
}

function colonOutsideQuotes(line: string): number {
  let quoted = false;
  for (let i = 0; i < line.length; i++) {
    const c = line[i];
    if (c === '"') quoted = !quoted;
    else if (c === ':' && !quoted) return i;
  }
  return -1;
}

const NO_PARAMS: ReadonlyMap<string, string> = new Map();

/** One content line, or null for a line without a colon or a name. */
export function parseContentLine(line: string): ContentLine | null {
  const colon = colonOutsideQuotes(line);
  if (colon < 0) return null;
  const head = line.slice(0, colon);
  // Most lines have no parameters: they share one empty map instead of making their own.
  if (!head.includes(';')) return head === '' ? null : { name: head.toUpperCase(), params: NO_PARAMS, value: line.slice(colon + 1) };
  const [first = '', ...rest] = splitOutsideQuotes(head, ';');
  const name = first.toUpperCase();
  if (name === '') return null;
  const params = new Map<string, string>();
  for (const piece of rest) {
    const eq = piece.indexOf('=');
    if (eq < 0) continue;
    params.set(piece.slice(0, eq).toUpperCase(), piece.slice(eq + 1).replace(/^"(.*)"$/s, '$1'));
  }
  return { name, params, value: line.slice(colon + 1) };
}

/** Escaped text: a backslash before a backslash, semicolon, comma, n or N gives that character (n and N a newline). */
export function unescapeText(value: string): string {
  let at = value.indexOf('\\');
  // Most texts hold no escape at all and are given back as they are.
  if (at < 0) return value;
  let out = '';
  let from = 0;
  while (at >= 0 && at + 1 < value.length) {
    const c = value.charCodeAt(at + 1);
    // Backslash, semicolon, comma, n and N; any other pair is kept as written.
    if (c === 92 || c === 59 || c === 44 || c === 110 || c === 78) {
      out += value.slice(from, at) + (c === 110 || c === 78 ? '\n' : value[at + 1]!);
      from = at + 2;
      at = value.indexOf('\\', from);
    } else at = value.indexOf('\\', at + 1);
  }
  return out + value.slice(from);
}

const DATE_VALUE = /^(\d{4})(\d{2})(\d{2})(?:T(\d{2})(\d{2})(\d{2})?(Z)?)?$/;

/**
 * A date value with its zone: a date without time (VALUE=DATE or no time), UTC ("Z" or a UTC
 * TZID), a named zone, else floating, which takes the calendar's default zone when it has one.
 */
export function parseIcsDate(value: string, params: ReadonlyMap<string, string>, defaultZone: string | null): IcsDate | null {
  const m = DATE_VALUE.exec(value.trim());
  if (!m) return null;
  const [year, month, day] = [Number(m[1]), Number(m[2]), Number(m[3])];
  if (month < 1 || month > 12 || day < 1 || day > 31) return null;
  const isDate = params.get('VALUE')?.toUpperCase() === 'DATE' || m[4] === undefined;
  if (isDate) return { year, month, day, hour: 0, minute: 0, second: 0, zone: { kind: 'date' } };
  const [hour, minute, second] = [Number(m[4]), Number(m[5]), Number(m[6] ?? 0)];
  if (hour > 23 || minute > 59 || second > 60) return null;
  return { year, month, day, hour, minute, second, zone: zoneOf(m[7] === 'Z', params.get('TZID'), defaultZone) };
}

function zoneOf(utc: boolean, tzid: string | undefined, defaultZone: string | null): IcsZone {
  if (utc) return { kind: 'utc' };
  const name = tzid ?? defaultZone;
  if (name === undefined || name === null || name.trim() === '') return { kind: 'local' };
  if (UTC_NAMES.has(name.trim().toUpperCase())) return { kind: 'utc' };
  return namedZone(name.trim());
}

// One zone record per name, so the dates of a feed share one name string each: the offsets below
// find the zone asked last by identity instead of comparing the texts of two equal names.
const ZONES_KEPT = 1_000;
const namedZones = new Map<string, IcsZone>();

function namedZone(name: string): IcsZone {
  let zone = namedZones.get(name);
  if (zone === undefined) {
    if (namedZones.size >= ZONES_KEPT) namedZones.clear();
    namedZones.set(name, (zone = { kind: 'zone', zone: name }));
  }
  return zone;
}

// Zones the platform does not know, remembered so a feed full of them does not retry each time.
const unknownZones = new Set<string>();
// Offsets by zone and quarter hour: a feed asks for the same few days thousands of times, and the
// platform's formatter is slow. A quarter hour is cached only when its offset holds from its first
// second to its last, so a clock change inside it is always looked up exactly.
const QUARTER_MS = 900_000;
const OFFSETS_KEPT = 200_000;
const offsets = new Map<string, Map<number, number>>();
let offsetsHeld = 0;

function lookUp(zone: string, instant: number): number | null {
  if (unknownZones.has(zone)) return null;
  try {
    return zoneOffset(zone, instant);
  } catch {
    unknownZones.add(zone);
    return null;
  }
}

// The zone asked last and its quarters: a series asks for one zone many times in a row.
let lastZone: string | null = null;
let lastQuarters: Map<number, number> | undefined;

function quartersOf(zone: string): Map<number, number> | undefined {
  if (zone !== lastZone) {
    lastZone = zone;
    lastQuarters = offsets.get(zone);
  }
  return lastQuarters;
}

function offsetIn(zone: string, instant: number): number | null {
  const quarter = Math.floor(instant / QUARTER_MS);
  let byQuarter = quartersOf(zone);
  const known = byQuarter?.get(quarter);
  if (known !== undefined) return known;
  const offset = lookUp(zone, instant);
  if (offset === null) return null;
  const first = lookUp(zone, quarter * QUARTER_MS);
  const last = lookUp(zone, (quarter + 1) * QUARTER_MS - 1000);
  if (first === offset && last === offset) {
    if (offsetsHeld >= OFFSETS_KEPT) {
      offsets.clear();
      offsetsHeld = 0;
      byQuarter = undefined;
    }
    if (!byQuarter) {
      offsets.set(zone, (byQuarter = new Map()));
      lastZone = zone;
      lastQuarters = byQuarter;
    }
    byQuarter.set(quarter, offset);
    offsetsHeld += 1;
  }
  return offset;
}

/** The instant of fields read on a zone's wall clock (`fields` as if they were UTC), or null for an unknown zone. */
function zonedInstant(zone: string, fields: number): number | null {
  const first = offsetIn(zone, fields);
  if (first === null) return null;
  const second = offsetIn(zone, fields - first) ?? first;
  return fields - second;
}

/** The instant of a reading; dates, floating times and unknown zones are read in local time. */
export function icsInstant(d: IcsDate): number {
  if (d.zone.kind === 'utc') return Date.UTC(d.year, d.month - 1, d.day, d.hour, d.minute, d.second);
  if (d.zone.kind === 'zone') {
    const at = zonedInstant(d.zone.zone, Date.UTC(d.year, d.month - 1, d.day, d.hour, d.minute, d.second));
    if (at !== null) return at;
  }
  return new Date(d.year, d.month - 1, d.day, d.hour, d.minute, d.second).getTime();
}

// Between these day numbers a reading's UTC fields are plain arithmetic on the day number: the
// platform reads years 0–99 as 1900–1999, and past the last day it holds no dates at all.
const PLAIN_DAYS_FROM = Date.UTC(100, 0, 1) / MS_DAY;
const PLAIN_DAYS_TO = 99_999_999;

/**
 * `icsInstant(onDayNumber(d, n))` without making the reading: a series asks this for every
 * occurrence, and most feeds give their series a zone or UTC.
 */
export function instantOnDay(d: IcsDate, n: number): number {
  const zone = d.zone;
  if ((zone.kind === 'utc' || zone.kind === 'zone') && n >= PLAIN_DAYS_FROM && n <= PLAIN_DAYS_TO && Number.isInteger(n)) {
    const fields = n * MS_DAY + ((d.hour * 60 + d.minute) * 60 + d.second) * 1000;
    if (zone.kind === 'utc') return fields;
    const at = zonedInstant(zone.zone, fields);
    if (at !== null) return at;
  }
  return icsInstant(onDayNumber(d, n));
}

/** The same reading moved by whole days on the wall clock (so a clock change keeps the time). */
export function addIcsDays(d: IcsDate, days: number): IcsDate {
  return onDayNumber(d, dayNumberOf(d.year, d.month, d.day) + days);
}

/** The reading on another day, by its day number (days since 1970-01-01), at the same time. */
export function onDayNumber(d: IcsDate, n: number): IcsDate {
  // Far outside the calendar's dates the platform's own answer (an invalid date) is kept.
  if (!(Math.abs(n) <= 100_000_000)) {
    const u = new Date(n * MS_DAY);
    return { ...d, year: u.getUTCFullYear(), month: u.getUTCMonth() + 1, day: u.getUTCDate() };
  }
  // The civil date of a day count without making a Date: a series asks this for every occurrence.
  const z = Math.floor(n) + 719_468;
  const era = Math.floor(z / 146_097);
  const doe = z - era * 146_097;
  const yoe = Math.floor((doe - Math.floor(doe / 1460) + Math.floor(doe / 36_524) - Math.floor(doe / 146_096)) / 365);
  const doy = doe - (365 * yoe + Math.floor(yoe / 4) - Math.floor(yoe / 100));
  const mp = Math.floor((5 * doy + 2) / 153);
  const month = mp < 10 ? mp + 3 : mp - 9;
  // Written out rather than spread from `d`: this is made for every occurrence of every series.
  return { year: yoe + era * 400 + (month <= 2 ? 1 : 0), month, day: doy - Math.floor((153 * mp + 2) / 5) + 1, hour: d.hour, minute: d.minute, second: d.second, zone: d.zone };
}

const DURATION = /^([+-])?P(?:(\d+)W)?(?:(\d+)D)?(?:T(?:(\d+)H)?(?:(\d+)M)?(?:(\d+)S)?)?$/;

/** A duration split into whole days and milliseconds (a day is a wall-clock day); 0 when unreadable. */
export function parseIcsDuration(value: string): { days: number; ms: number } {
  const m = DURATION.exec(value.trim().toUpperCase());
  if (!m || value.trim().toUpperCase().replace(/^[+-]/, '') === 'P' || /T$/.test(value.trim())) return { days: 0, ms: 0 };
  const sign = m[1] === '-' ? -1 : 1;
  const n = (i: number): number => Number(m[i] ?? 0);
  return { days: sign * (n(2) * 7 + n(3)), ms: sign * (n(4) * 3_600_000 + n(5) * 60_000 + n(6) * 1000) };
}
