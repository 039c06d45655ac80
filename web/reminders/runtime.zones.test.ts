// Runs with the device in Berlin, then moves it to New York, to check rings across clock changes.
process.env.TZ = 'Europe/Berlin';

import { afterEach, describe, expect, it, vi } from 'vitest';
import { harness, task, type Harness } from './testHarness';

const HOUR = 3_600_000;
let h: Harness | undefined;

afterEach(() => {
  h?.runtime.stop();
  vi.useRealTimers();
  process.env.TZ = 'Europe/Berlin';
  localStorage.clear();
});

describe('rings across clock changes', () => {
  it('rings at the wall-clock instants on the day the clocks go forward', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    vi.setSystemTime(Date.parse('2026-03-28T21:59:00Z'));
    // 10:00 summer time is 08:00Z; ten hours before it is 23:00 winter time the evening before.
    h = harness({ tasks: [task({ due: { date: '2026-03-29', time: '10:00' }, reminders: [600, 0] })] });
    h.runtime.start();
    await vi.advanceTimersByTimeAsync(11 * HOUR);
    expect(h.rings.map((r) => r.at)).toEqual(['2026-03-28T22:00:00', '2026-03-29T08:00:00']);
  });

  it('follows the device to another zone: floating times move, fixed ones stay', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    vi.setSystemTime(Date.parse('2026-03-30T06:00:00Z'));
    h = harness({
      tasks: [
        task({ id: 'floating0001', title: 'Floating', due: { date: '2026-03-30', time: '10:00' }, reminders: [0] }),
        task({ id: 'fixed0000001', title: 'Fixed', due: { date: '2026-03-30', time: '11:00', tz: 'Europe/Berlin' }, reminders: [0] }),
      ],
    });
    h.runtime.start();
    await vi.advanceTimersByTimeAsync(HOUR / 2);
    process.env.TZ = 'America/New_York';
    await vi.advanceTimersByTimeAsync(8.5 * HOUR);
    expect(h.rings.map((r) => [r.at, r.title])).toEqual([
      ['2026-03-30T09:00:00', 'Fixed'],
      ['2026-03-30T14:00:00', 'Floating'],
    ]);
  });
});
