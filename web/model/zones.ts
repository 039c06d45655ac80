import { addDays, dayOfMonth, daysBetween, dayText, fromDateStr, localMidnight, minutesOfTime, monthOf, timeText, toDateStr, toTimeStr, yearOf } from './days';
import type { Due } from './records';

const CACHE_MAX = 1000;

let zoneName = '';
let zoneAskedAt = -Infinity;

/** The platform's zone name, "UTC" when unknown; asked at most once a second. */
export function deviceTimeZone(now: number = Date.now()): string {
  if (now - zoneAskedAt < 1000 && now >= zoneAskedAt && zoneName !== '') return zoneName;
  let name: string;
  try {
    name = new Intl.DateTimeFormat().resolvedOptions().timeZone ?? '';
  } catch {
    name = '';
  }
  zoneName = name || 'UTC';
  zoneAskedAt = now;
  return zoneName;
}

const validZones = new Map<string, boolean>();

export function isValidTimeZone(value: unknown): value is string {
  if (typeof value !== 'string' || value === '' || value.length > 64) return false;
  const hit = validZones.get(value);
  if (hit !== undefined) return hit;
  let ok: boolean;
  try {
    new Intl.DateTimeFormat('en-US', { timeZone: value });
    ok = true;
  } catch {
    ok = false;
  }
  if (validZones.size >= CACHE_MAX) validZones.clear();
  validZones.set(value, ok);
  return ok;
}

const COMMON_ZONES = [
  'Pacific/Honolulu',
  'America/Anchorage',
  'America/Los_Angeles',
  'America/Vancouver',
  'America/Phoenix',
  'America/Denver',
  'America/Edmonton',
  'America/Chicago',
  'America/Mexico_City',
  'America/Winnipeg',
  'America/New_York',
  'America/Toronto',
  'America/Bogota',
  'America/Lima',
  'America/Caracas',
  'America/Halifax',
  'America/Santiago',
  'America/Sao_Paulo',
  'America/Argentina/Buenos_Aires',
  'America/St_Johns',
  'Atlantic/Azores',
  'Atlantic/Reykjavik',
  'Europe/London',
  'Europe/Dublin',
  'Europe/Lisbon',
  'Africa/Lagos',
  'Europe/Paris',
  'Europe/Berlin',
  'Europe/Madrid',
  'Europe/Rome',
  'Europe/Amsterdam',
  'Europe/Brussels',
  'Europe/Zurich',
  'Europe/Stockholm',
  'Europe/Warsaw',
  'Europe/Vienna',
  'Africa/Johannesburg',
  'Africa/Cairo',
  'Europe/Athens',
  'Europe/Helsinki',
  'Europe/Kyiv',
  'Europe/Istanbul',
  'Europe/Moscow',
  'Asia/Jerusalem',
  'Asia/Dubai',
  'Asia/Tehran',
  'Asia/Karachi',
  'Asia/Kolkata',
  'Asia/Kathmandu',
  'Asia/Dhaka',
  'Asia/Bangkok',
  'Asia/Jakarta',
  'Asia/Singapore',
  'Asia/Shanghai',
  'Asia/Hong_Kong',
  'Asia/Tokyo',
  'Asia/Seoul',
  'Australia/Perth',
  'Australia/Sydney',
  'Pacific/Auckland',
  'UTC',
] as const;

/** Zones to choose from, with the device's zone always among them (first when added). */
export function timeZoneOptions(): string[] {
  let zones: string[] = [];
  try {
    const supported = (Intl as { supportedValuesOf?: (key: string) => string[] }).supportedValuesOf;
    if (typeof supported === 'function') zones = supported('timeZone');
  } catch {
    zones = [];
  }
  const list = zones.length > 50 ? [...zones] : [...COMMON_ZONES];
  const device = deviceTimeZone();
  return list.includes(device) ? list : [device, ...list];
}

/** "America/New_York" → "New York". */
export function timeZoneCity(zone: string): string {
  const last = zone.split('/').pop() ?? zone;
  return last.replace(/_/g, ' ');
}

const zoneFormatters = new Map<string, Intl.DateTimeFormat>();

function formatterFor(zone: string): Intl.DateTimeFormat {
  let f = zoneFormatters.get(zone);
  if (!f) {
    f = new Intl.DateTimeFormat('en-US', {
      timeZone: zone,
      hourCycle: 'h23',
      year: 'numeric',
      month: '2-digit',
      day: '2-digit',
      hour: '2-digit',
      minute: '2-digit',
      second: '2-digit',
    });
    if (zoneFormatters.size >= CACHE_MAX) zoneFormatters.clear();
    zoneFormatters.set(zone, f);
  }
  return f;
}

/** The zone's wall clock at an instant minus the instant (whole seconds); throws for a zone the platform does not know. */
export function zoneOffset(zone: string, instant: number): number {
  const parts = formatterFor(zone).formatToParts(new Date(instant));
  const v: Record<string, number> = {};
  for (const p of parts) if (p.type !== 'literal') v[p.type] = Number(p.value);
  const wall = Date.UTC(v.year ?? 1970, (v.month ?? 1) - 1, v.day ?? 1, (v.hour ?? 0) % 24, v.minute ?? 0, v.second ?? 0);
  return wall - Math.floor(instant / 1000) * 1000;
}

/** The instant at which `zone`'s wall clock shows the given day and time. */
export function zonedTimeToInstant(date: string, time: string | null, zone: string): number {
  const minutes = time ? minutesOfTime(time) : 0;
  const u = Date.UTC(yearOf(date), monthOf(date) - 1, dayOfMonth(date), Math.floor(minutes / 60), minutes % 60);
  try {
    const offsetAtU = zoneOffset(zone, u);
    const guess = u - offsetAtU;
    const offsetAtGuess = zoneOffset(zone, guess);
    return offsetAtGuess === offsetAtU ? guess : u - offsetAtGuess;
  } catch {
    return u;
  }
}

/** The due's day and time as the given zone's wall clock shows them at an instant. */
export function wallClockIn(instant: number, zone: string): { date: string; time: string } {
  const shifted = instant + zoneOffset(zone, instant);
  const d = new Date(shifted);
  return {
    date: dayText(d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()),
    time: timeText(d.getUTCHours(), d.getUTCMinutes()),
  };
}

type DueLike = Pick<Due, 'date' | 'time'> & { tz?: string | null | undefined };

/** True when the due has a time and a valid zone other than the device's. */
export function dueInOtherZone(due: DueLike | null | undefined): boolean {
  if (!due || typeof due.time !== 'string' || !due.tz) return false;
  return due.tz !== deviceTimeZone() && isValidTimeZone(due.tz);
}

/**
 * A due fixed in another zone converted to the local day and time; other dues unchanged. Every
 * view that places a due on a day and an hour reads it through here, so Today, the schedule, the
 * reminders and the exported calendar agree on where a zoned due lies.
 */
export function localizeDue<T extends DueLike>(due: T): T | Due {
  if (!dueInOtherZone(due)) return due;
  const instant = dueInstant(due);
  return { date: toDateStr(instant), time: toTimeStr(instant) };
}

/**
 * The due that shows at the device's day and time `date` `time`, written on the wall clock of
 * `zone` when there is one: what a drop on a local day and hour gives a task or session fixed to
 * another zone. Without a zone, or in the device's own, the day and time as they are.
 */
export function dueFromLocal(date: string, time: string, zone: string | null | undefined): Due {
  if (!zone) return { date, time };
  if (zone === deviceTimeZone() || !isValidTimeZone(zone)) return { date, time, tz: zone };
  return { ...wallClockIn(localInstant(date, time), zone), tz: zone };
}

/**
 * The due moved to the device's day `day`, keeping its time and pinned zone; the due itself when
 * the device already shows it on that day, an all-day due when there was none. A due pinned to
 * another zone moves by whole days of its own calendar, so that it lands on `day` here even when
 * its own date is a day off from the device's.
 */
export function dueOnLocalDay(due: Due | null | undefined, day: string): Due {
  if (!due) return { date: day, time: null };
  let moved = due;
  // A clock change in either zone can leave a due an hour from midnight a day short: look again.
  for (let tries = 0; tries < 3; tries++) {
    const shown = (localizeDue(moved) as Due).date;
    if (shown === day) return moved;
    moved = { ...moved, date: addDays(moved.date, daysBetween(shown, day)) };
  }
  return moved;
}

function localInstant(date: string, time: string | null): number {
  const zone = deviceTimeZone();
  const midnight = localMidnight(date, zone);
  if (time === null) return midnight;
  const m = minutesOfTime(time);
  // On a day without a clock change the offset from midnight is exact; only
  // daylight-saving days need the calendar's own arithmetic.
  if (localMidnight(addDaysCached(date), zone) - midnight === 86_400_000) return midnight + m * 60_000;
  const d = fromDateStr(date);
  d.setHours(Math.floor(m / 60), m % 60, 0, 0);
  return d.getTime();
}

const nextDays = new Map<string, string>();
function addDaysCached(day: string): string {
  let next = nextDays.get(day);
  if (next === undefined) {
    next = addDays(day, 1);
    if (nextDays.size >= 4096) nextDays.clear();
    nextDays.set(day, next);
  }
  return next;
}

/** The instant of a due: zoned, else local midnight for all day, else the local day at its time. */
export function dueToDate(due: DueLike): Date {
  return new Date(dueInstant(due));
}

export function dueInstant(due: DueLike): number {
  if (dueInOtherZone(due)) return zonedTimeToInstant(due.date, due.time, due.tz as string);
  return localInstant(due.date, typeof due.time === 'string' ? due.time : null);
}

/**
 * Sorts all-day dues of a day before its timed ones (00:00 included); no due last. An all-day
 * due keys at its day's local midnight, a timed one a minute after its instant: so every key of
 * a day lies after that day's midnight and at most at the next one, on 23- and 25-hour days too.
 */
export function dueSortKey(due: DueLike | null | undefined): number {
  if (!due) return Infinity;
  if (typeof due.time !== 'string') return localMidnight(due.date, deviceTimeZone());
  return dueInstant(due) + 60_000;
}

/** Timed: the instant has passed; all day: the day lies before today. */
export function isOverdue(due: DueLike | null | undefined, now: number = Date.now()): boolean {
  if (!due) return false;
  if (typeof due.time === 'string') return dueInstant(due) < now;
  return localMidnight(addDaysCached(due.date), deviceTimeZone()) <= now;
}
