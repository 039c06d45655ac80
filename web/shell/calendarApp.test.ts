// @vitest-environment node
import { afterEach, expect, it, vi } from 'vitest';
import { defaultSettings, type Settings } from '../model';
import { refresh, setCalendarHost } from '../reminders';
import { keepFeedsFresh } from './calendarApp';

afterEach(() => {
  vi.useRealTimers();
});

it('an idle page fetches its feeds every 15 minutes, counted from the end of the last fetch', async () => {
  vi.useFakeTimers({ now: Date.UTC(2026, 5, 10, 12) });
  const settings: Settings = { ...defaultSettings(0), calendarFeeds: [{ id: 'feed_a', url: 'https://example.test/a.ics', name: 'A', color: null, enabled: true }], calendarDismissed: [] };
  const started: number[] = [];
  setCalendarHost({
    fetchFeed: () => {
      started.push(Date.now());
      // A fetch takes a few seconds: the throttle counts from its end.
      return new Promise((done) => setTimeout(() => done('BEGIN:VCALENDAR\r\nEND:VCALENDAR'), 5_000));
    },
    signedIn: () => true,
    now: () => Date.now(),
    settings: () => settings,
    updateSettings: () => undefined,
    mirrors: () => [],
  });
  const stop = keepFeedsFresh();
  void refresh(true);
  await vi.advanceTimersByTimeAsync(61 * 60_000);
  stop();
  const gaps = started.slice(1).map((at, i) => at - started[i]!);
  expect(gaps).toHaveLength(4);
  for (const gap of gaps) expect(gap).toBeLessThanOrEqual(15 * 60_000 + 10_000);
});
