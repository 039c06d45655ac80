// The calendar month's data for its benchmarks in the real program and in Chromium: 10,000 open
// tasks (500 repeating), 1,000 planned sessions and 2,000 events of a subscribed feed, over the
// months around today.
import { dayFromToday } from '../tests/browser/fixture/pageWork';
import { createVeskStore, type VeskStore } from '../web/store';

/** The tasks and their sessions, in a store of their own. */
export function calendarStore(): VeskStore {
  const store = createVeskStore();
  const s = store.getState();
  const tasks = s.addTasks(
    Array.from({ length: 10_000 }, (_, i) => ({
      title: `Task number ${i} with a fairly ordinary title`,
      due: i % 5 === 0 ? null : { date: dayFromToday((i % 120) - 30), time: i % 3 ? null : `${String(8 + (i % 10)).padStart(2, '0')}:00` },
      recurrence: i < 500 ? { freq: i % 2 ? ('weekly' as const) : ('daily' as const), interval: 1 } : null,
    })),
  );
  tasks.slice(0, 1000).forEach((task, i) => s.addSession(task.id, { date: dayFromToday((i % 60) - 10), time: '14:00', minutes: 60 }));
  return store;
}

/** Page script: gives the page's calendar store the feed's events, as a read feed leaves them. */
export const SEED_EVENTS = `{
  const now = Date.now(), day = 86_400_000;
  window.__quorvaneAutomation.calendar.store.setState({
    feeds: [{ id: 'bench', url: 'https://calendar.example.test/bench.ics', name: 'Bench', color: null, enabled: true, kind: 'feed', error: null }],
    events: Array.from({ length: 2000 }, (_, i) => {
      const start = now + ((i % 90) - 20) * day + (i % 10) * 3_600_000;
      return { id: 'e' + i + '@bench', sourceId: 'bench', title: 'Event ' + i, start, end: start + 3_600_000, allDay: i % 20 === 0, location: null, notes: null, url: null };
    }),
  });
}`;
