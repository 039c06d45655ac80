// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// Texts come back as their key and values, so tests pin which message is used.
const locale = vi.hoisted(() => ({ tag: 'en' }));
vi.mock('../i18n', () => ({
  t: (key: string, values?: Record<string, unknown>) => (values ? `${key}${JSON.stringify(values)}` : key),
  getLocale: () => locale.tag,
  lazily: <T extends object>(build: () => T): T => build(),
}));

import {
  applyDisplayPreferences,
  clockStyle,
  dateOrder,
  describeDueSoon,
  describeOffset,
  formatDateLong,
  formatDateNumeric,
  formatDateShort,
  formatDayMonth,
  formatDue,
  formatDuration,
  formatMonthYear,
  formatTime,
  formatTime12,
  formatTimeRange,
  formatWeekdayDate,
  formatWeekdayDateLong,
  formatWeekRange,
  joinNames,
  parseTypedDate,
  parseTypedTime,
  resetDisplayPreferences,
  setDeviceClock,
  timeAgo,
} from './format';

const NOW = Date.parse('2026-03-11T10:00:00Z'); // a Wednesday
const RealDTF = Intl.DateTimeFormat;

/** Makes every platform formatter fail so that the fixed forms show. */
function withoutPlatform(): void {
  vi.spyOn(Intl, 'DateTimeFormat').mockImplementation((() => {
    throw new Error('no formatter');
  }) as never);
}

beforeEach(() => {
  locale.tag = 'en';
  resetDisplayPreferences();
});
afterEach(() => {
  vi.restoreAllMocks();
  expect(Intl.DateTimeFormat).toBe(RealDTF);
});

describe('fallback forms', () => {
  beforeEach(withoutPlatform);

  it.each<['dmy' | 'mdy', string, string]>([
    ['dmy', '2026-03-12', '12 Mar'],
    ['dmy', '2027-03-12', '12 Mar 2027'],
    ['mdy', '2026-03-12', 'Mar 12'],
    ['mdy', '2027-03-12', 'Mar 12, 2027'],
  ])('short date in %s order: %s', (order, day, out) => {
    applyDisplayPreferences({ dateOrder: order, clock: '24' });
    expect(formatDateShort(day, NOW)).toBe(out);
  });

  it('fixed combinations', () => {
    applyDisplayPreferences({ dateOrder: 'dmy', clock: '24' });
    expect(formatWeekdayDate('2026-03-16')).toBe('Mon 16 Mar');
    expect(formatWeekdayDateLong('2026-03-16')).toBe('Monday 16 March');
    expect(formatDayMonth('2026-03-16')).toBe('16 Mar');
    expect(formatMonthYear('2026-03-16')).toBe('Mar 2026');
    expect(formatWeekRange('2026-03-16')).toBe('16 – 22 Mar');
    expect(formatWeekRange('2026-03-30')).toBe('30 Mar – 5 Apr');
    expect(formatDateLong('2026-03-16', NOW)).toBe('Monday, 16 Mar');
  });

  it.each<[string, string]>([
    ['09:00', '9am'],
    ['21:30', '9:30pm'],
    ['00:05', '12:05am'],
    ['12:00', '12pm'],
  ])('12-hour %s', (time, out) => expect(formatTime12(time)).toBe(out));

  it('answers "auto" with safe defaults when the platform cannot tell', () => {
    expect(dateOrder()).toBe('dmy');
    expect(clockStyle()).toBe('12');
    setDeviceClock('24');
    expect(clockStyle()).toBe('24');
  });
});

describe('preferences', () => {
  it('a chosen clock wins over the platform', () => {
    applyDisplayPreferences({ clock: '24' });
    expect(formatTime('09:05')).toBe('09:05');
    expect(formatTime('09:05', true)).toBe('09:05');
    applyDisplayPreferences({ clock: 'bogus' });
    setDeviceClock('24');
    expect(clockStyle()).toBe('24');
  });
});

describe('time ranges', () => {
  it.each<[ClockLike, string, number, string]>([
    ['24', '09:00', 90, '09:00–10:30'],
    ['12', '09:00', 90, '9:00–10:30 am'],
    ['12', '11:00', 120, '11:00 am–1:00 pm'],
    ['12', '08:00', 720, '8:00 am–8:00 pm'],
    ['12', '01:00', 780, '1:00 am–2:00 pm'],
    ['12', '23:30', 60, '11:30 pm–12:30 am'],
  ])('%s-hour %s + %i', (clock, start, minutes, out) => {
    applyDisplayPreferences({ clock });
    expect(formatTimeRange(start, minutes)).toBe(out);
  });
});
type ClockLike = '12' | '24';

describe('durations and offsets', () => {
  it.each<[number, string]>([
    [0, 'duration.minutes{"count":0}'],
    [45, 'duration.minutes{"count":45}'],
    [120, 'duration.hours{"count":2}'],
    [90, 'duration.hoursMinutes{"hours":1,"minutes":30}'],
    [2880, 'duration.days{"count":2}'],
    [10080, 'duration.weeks{"count":1}'],
    [11520, 'duration.days{"count":8}'],
  ])('%i minutes', (m, out) => expect(formatDuration(m)).toBe(out));

  it('describes reminder offsets', () => {
    expect(describeOffset(0)).toBe('duration.atTimeOfTask');
    expect(describeOffset(60)).toBe('duration.before{"duration":"duration.hours{\\"count\\":1}"}');
  });
});

describe('relative texts', () => {
  beforeEach(() => applyDisplayPreferences({ clock: '24', dateOrder: 'dmy' }));

  it.each<[string, string | null, string]>([
    ['2026-03-11', null, 'common.today'],
    ['2026-03-11', '09:30', 'common.today 09:30'],
    ['2026-03-12', null, 'common.tomorrow'],
    ['2026-03-10', '18:00', 'dates.yesterday 18:00'],
    ['2026-03-13', null, 'Friday'],
    ['2026-03-17', null, 'Tuesday'],
  ])('formatDue %s %s', (date, time, out) => {
    expect(formatDue({ date, time }, { now: NOW })).toBe(out);
  });

  it('shows only the time on the day being shown, and the zone for other zones', () => {
    expect(formatDue({ date: '2026-03-11', time: '09:30' }, { now: NOW, shownDay: '2026-03-11' })).toBe('09:30');
    expect(formatDue({ date: '2026-03-11', time: null }, { now: NOW, shownDay: '2026-03-11' })).toBe('');
    expect(formatDue({ date: '2026-03-11', time: '09:00', tz: 'America/New_York' }, { now: NOW })).toBe('common.today 13:00 · 09:00 New York');
    expect(formatDue(null)).toBe('');
  });

  it.each<[string, string]>([
    ['2026-03-11T09:50:00Z', 'dates.minutesLeft{"count":10}'],
    ['2026-03-11T08:59:00Z', ''],
    ['2026-03-11T10:00:00Z', 'dates.dueNow'],
    ['2026-03-11T10:00:59Z', 'dates.dueNow'],
    ['2026-03-11T10:01:00Z', 'dates.minutesLate{"count":1}'],
    ['2026-03-11T12:30:00Z', 'dates.hoursLate{"count":2}'],
  ])('a 10:00 due seen at %s', (now, out) => {
    expect(describeDueSoon({ date: '2026-03-11', time: '10:00' }, Date.parse(now))).toBe(out);
  });

  it.each<[number, string]>([
    [30_000, 'dates.justNow'],
    [5 * 60_000, 'dates.minutesAgo{"count":5}'],
    [3 * 3_600_000, 'dates.hoursAgo{"count":3}'],
    [2 * 86_400_000, 'dates.daysAgo{"count":2}'],
  ])('timeAgo %i ms', (ago, out) => expect(timeAgo(NOW - ago, NOW)).toBe(out));

  it('joins names with the separator', () => expect(joinNames(['a', 'b'])).toBe('a' + 'dates.listSeparator' + 'b'));
});

describe('dates and times a person types', () => {
  // The language gives the separators and the year's place; the order of day and month follows
  // the preference, so that a German who chose month first reads what they type.
  it.each<[string, 'dmy' | 'mdy', string]>([
    ['de', 'dmy', '03.01.2027'],
    ['de', 'mdy', '01.03.2027'],
    ['en', 'mdy', '01/03/2027'],
    ['en', 'dmy', '03/01/2027'],
    ['ja', 'mdy', '2027/01/03'],
    ['fr', 'dmy', '03/01/2027'],
  ])('%s in %s order writes 3 January 2027 as %s, and reads it back', (tag, order, text) => {
    locale.tag = tag;
    applyDisplayPreferences({ dateOrder: order });
    expect(formatDateNumeric('2027-01-03')).toBe(text);
    expect(parseTypedDate(text, '2026-12-14')).toBe('2027-01-03');
  });

  it.each<['dmy' | 'mdy', string, string | null]>([
    ['dmy', '3.1.27', '2027-01-03'],
    ['dmy', '3/1', '2026-01-03'],
    ['mdy', '1-3-2027', '2027-01-03'],
    ['mdy', '2027-01-03', '2027-01-03'],
    ['dmy', '31.2.2027', null],
    ['dmy', '13', null],
    ['dmy', 'tomorrow', null],
    ['dmy', '3 x 1 2027', null],
    ['dmy', '1.2.3.4', null],
  ])('%s: "%s" is %s', (order, text, day) => {
    applyDisplayPreferences({ dateOrder: order });
    expect(parseTypedDate(text, '2026-12-14')).toBe(day);
  });

  it.each<[string, string, string | null]>([
    ['en', '', ''],
    ['en', '9', '09:00'],
    ['en', '930', '09:30'],
    ['en', '21:30', '21:30'],
    ['en', '9.30 pm', '21:30'],
    ['en', '12:15 AM', '00:15'],
    ['en', '9:30 PM', '21:30'],
    ['fr', '21h30', '21:30'],
    ['ja', '午後9:30', '21:30'],
    ['en', '24:00', null],
    ['en', '13 pm', null],
    ['en', '9:75', null],
    ['en', 'soon', null],
    ['en', '9:30:15', null],
  ])('%s: "%s" is %s', (tag, text, time) => {
    locale.tag = tag;
    expect(parseTypedTime(text)).toBe(time);
  });

  it('reads back every time it writes, in both clocks and several languages', () => {
    for (const tag of ['en', 'de', 'ja', 'ko', 'vi']) {
      locale.tag = tag;
      for (const clock of ['12', '24'] as const) {
        applyDisplayPreferences({ clock });
        for (const time of ['00:05', '09:30', '12:00', '12:45', '21:30']) expect(parseTypedTime(formatTime(time)), `${tag} ${clock} ${time}`).toBe(time);
      }
    }
  });
});
