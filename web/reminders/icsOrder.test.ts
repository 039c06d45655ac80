// @vitest-environment node
// The reader's shortcuts must give what the plain forms give: calendar dates of day numbers
// without a Date, and long sorts that rank titles once.
import { describe, expect, it } from 'vitest';
import { seededRandom } from '../../tests/kit/random';
import { compareEvents, sortEvents, type CalendarEvent } from './calendarEvents';
import { onDayNumber, type IcsDate } from './icsValues';

const START: IcsDate = { year: 2026, month: 1, day: 1, hour: 9, minute: 30, second: 0, zone: { kind: 'zone', zone: 'Europe/Berlin' } };

function viaDate(n: number): [number, number, number] {
  const u = new Date(n * 86_400_000);
  return [u.getUTCFullYear(), u.getUTCMonth() + 1, u.getUTCDate()];
}

describe('onDayNumber', () => {
  it('gives the calendar date a Date gives, around leap days and far from 1970', () => {
    const random = seededRandom(7);
    // 1600 and 2000 are leap years, 1900 and 2100 are not; then random days over ±2,700 years.
    const edges = ['1600-02-29', '1900-02-28', '1900-03-01', '2000-02-29', '2100-02-28', '2100-03-01', '1969-12-31', '1970-01-01', '0000-03-01', '9999-12-31'].map(
      (d) => Date.parse(`${d}T00:00:00Z`) / 86_400_000,
    );
    const days = [...edges, ...Array.from({ length: 5_000 }, () => Math.floor((random() - 0.5) * 2_000_000))];
    for (const n of days) {
      const d = onDayNumber(START, n);
      expect([d.year, d.month, d.day], `day ${n}`).toEqual(viaDate(n));
      expect([d.hour, d.minute, d.zone]).toEqual([9, 30, START.zone]);
    }
    // Past what a Date can hold, the answer is the Date's own.
    expect(onDayNumber(START, 1e9).year).toBeNaN();
  });
});

describe('sortEvents', () => {
  // A few starts shared by many events, and more distinct starts than are gathered in a set (each
  // still shared by a few events).
  it.each<[string, number, (random: () => number) => number]>([
    ['ties on a few starts', 1_500, (random) => Date.UTC(2026, 5, 1 + Math.floor(random() * 5), 9 + Math.floor(random() * 3))],
    ['thousands of distinct starts', 12_000, (random) => Date.UTC(2026, 5, 1) + Math.floor(random() * 6_000) * 60_000],
  ])('orders a long list exactly as sorting by compareEvents does, ties and equal-reading titles included: %s', (_name, count, startOf) => {
    const random = seededRandom(11);
    // "é" written as one character and as "e" with a combining accent read the same.
    const titles = ['Standup', 'standup', 'Réunion', 'Re\u0301union', 'Zebra', 'apple', 'Äpfel', '', '10 things', '9 things'];
    const events: CalendarEvent[] = Array.from({ length: count }, (_, i) => {
      const start = startOf(random);
      return { id: `e${i}`, sourceId: 'f', title: titles[Math.floor(random() * titles.length)]!, start, end: start + 3_600_000, allDay: random() < 0.2, location: null, notes: null, url: null };
    });
    const expected = [...events].sort(compareEvents).map((e) => e.id);
    expect(sortEvents([...events]).map((e) => e.id)).toEqual(expected);
  });
});
