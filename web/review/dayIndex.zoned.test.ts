// @vitest-environment node
// A range's days and hours found through its local midnights must be those of one date per
// instant: checked every seven minutes through the days around each clock change of the test
// zones and at instants spread over the range and just outside it.
import { expect, test, vi } from 'vitest';
import { addDays, daysBetween, fromDateStr, toDateStr } from '../model';
import { dayIndex, hourOn } from './dayIndex';
import { seededRandom } from '../../tests/kit/random';

const FROM = '2026-01-01';
const TO = '2026-12-31';
const CHANGE_DAYS = ['2026-03-08', '2026-03-29', '2026-04-05', '2026-10-04', '2026-10-25', '2026-11-01', FROM, TO];
const STEP_MS = 7 * 60_000;

function instants(): number[] {
  const out: number[] = [];
  for (const day of CHANGE_DAYS) {
    const end = fromDateStr(addDays(day, 2)).getTime();
    for (let t = fromDateStr(addDays(day, -1)).getTime(); t < end; t += STEP_MS) out.push(t);
  }
  const random = seededRandom(7);
  const first = fromDateStr(FROM).getTime();
  const span = fromDateStr(addDays(TO, 1)).getTime() - first;
  for (let i = 0; i < 5_000; i++) out.push(first + Math.floor(random() * span));
  return out;
}

test('each instant falls on the day and hour a date gives it', () => {
  const days = dayIndex(FROM, TO);
  const wrong: string[] = [];
  for (const instant of instants()) {
    const text = toDateStr(instant);
    const day = days.at(instant);
    const expected = text >= FROM && text <= TO ? daysBetween(FROM, text) : -1;
    if (day !== expected) wrong.push(`${new Date(instant).toISOString()}: day ${day}, not ${expected}`);
    else if (day >= 0 && hourOn(days, day, instant) !== new Date(instant).getHours()) wrong.push(`${new Date(instant).toISOString()}: hour ${hourOn(days, day, instant)}`);
  }
  expect(wrong).toEqual([]);
});

test('each day starts at its local midnight, the last one ending where the next day begins', () => {
  const days = dayIndex(FROM, TO);
  const starts = Array.from({ length: days.length + 1 }, (_, i) => days.start(i));
  expect(starts).toEqual(Array.from({ length: days.length + 1 }, (_, i) => fromDateStr(addDays(FROM, i)).getTime()));
});

test('after the device moves to another zone the same range begins at the new zone’s midnights', () => {
  const zone = process.env.TZ;
  vi.useFakeTimers({ toFake: ['Date'] });
  try {
    vi.setSystemTime(Date.parse('2026-03-29T12:00:00Z'));
    const before = dayIndex(FROM, TO).start(0);
    process.env.TZ = zone === 'America/New_York' ? 'Australia/Lord_Howe' : 'America/New_York';
    // The zone is read again at most once a second.
    vi.setSystemTime(Date.now() + 2_000);
    const after = dayIndex(FROM, TO);
    expect(after.start(0)).toBe(fromDateStr(FROM).getTime());
    expect(after.start(0)).not.toBe(before);
  } finally {
    process.env.TZ = zone;
    vi.useRealTimers();
  }
});
