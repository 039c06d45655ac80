// Rings for calendar events: the feed's offset or the default, dismissed and all-day ones silent.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { calendarStore, resetCalendar, type FeedSource } from './calendarStore';
import type { CalendarEvent } from './calendarEvents';
import { harness, type Harness } from './testHarness';

const MIN = 60_000;
const start = Date.parse('2026-06-10T10:00:00Z');
let h: Harness | undefined;

afterEach(() => {
  h?.runtime.stop();
  vi.useRealTimers();
  resetCalendar();
  localStorage.clear();
});

function event(fields: Partial<CalendarEvent>): CalendarEvent {
  return { id: 'e', sourceId: 'feed_a', title: 'Standup', start, end: start + 30 * MIN, allDay: false, location: null, notes: null, url: null, ...fields };
}

const feed = (id: string, name: string, extra: Partial<FeedSource> = {}): FeedSource => ({ id, url: `https://${id}.test/`, name, color: null, enabled: true, kind: 'feed', error: null, ...extra });

describe('event rings', () => {
  it('rings each event once at its offset, with the feed name, and not for dismissed, all-day or muted feeds', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    vi.setSystemTime(start - 30 * MIN);
    calendarStore.setState({
      feeds: [feed('feed_a', 'Work', { reminderMinutes: 10 }), feed('feed_m', 'Muted', { reminderMinutes: null }), feed('feed_d', 'Default')],
      events: [
        event({}),
        event({ id: 'copy', sourceId: 'mir_x' }),
        event({ id: 'm', sourceId: 'feed_m', title: 'Muted one' }),
        event({ id: 'd', sourceId: 'feed_d', title: 'Default one', start: start + 5 * MIN, end: start + 6 * MIN }),
        event({ id: 'x', title: 'Dismissed', start: start + MIN }),
        event({ id: 'ad', title: 'Holiday', allDay: true }),
      ],
      dismissed: { [`${start + MIN}|${start + 30 * MIN}|dismissed`]: 1 },
    });
    h = harness();
    h.setSettings({ calendarReminderMinutes: 0 });
    h.runtime.start();
    await vi.advanceTimersByTimeAsync(40 * MIN);
    expect(h.rings.map((r) => [r.at, r.title, r.body])).toEqual([
      ['2026-06-10T09:50:00', 'Standup', 'Jun 10 10:00–10:30 am · Work'],
      // The mirror's copy has the same key and offset 0 from the default: a ring of its own at the start.
      ['2026-06-10T10:00:00', 'Standup', 'Jun 10 10:00–10:30 am'],
      ['2026-06-10T10:05:00', 'Default one', 'Jun 10 10:05–10:06 am · Default'],
    ]);
  });
});
