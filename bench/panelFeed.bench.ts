// Run with: npx vitest bench --run bench/panelFeed.bench.ts
// The tray panel's feed as the main page builds it after a store change: 10,000 tasks, 30 habits
// with two weeks of logs, 500 calendar events. Every iteration but the last bench edits one task
// first, so the views are worked out for a new tasks map, as after a change in the program.
import { bench, describe } from 'vitest';
import { buildPanelFeed } from '../web/tray';
import { calendarStore } from '../web/reminders';
import { store } from '../web/store';

const NOW = new Date(2026, 2, 15, 10).getTime();
const day = (n: number) => new Date(NOW + n * 86_400_000).toISOString().slice(0, 10);

function fill(): string[] {
  const s = store.getState();
  s.reset();
  const lists = Array.from({ length: 12 }, (_, i) => s.addList(`List ${i}`).id);
  s.addTasks(
    Array.from({ length: 10_000 }, (_, i) => ({
      title: `Task number ${i} with a fairly ordinary title`,
      listId: i % 4 === 0 ? null : lists[i % lists.length]!,
      priority: i % 4,
      due: i % 3 === 0 ? null : { date: day((i % 40) - 10), time: i % 5 === 0 ? '09:30' : null },
    })),
  );
  for (let h = 0; h < 30; h++) {
    const habit = s.addHabit({ name: `Habit ${h}`, icon: '💧', goal: 1 + (h % 3) })!;
    for (let d = -14; d < 0; d++) if ((h + d) % 2 === 0) s.setHabitCount(habit.id, day(d), 1);
  }
  const events = Array.from({ length: 500 }, (_, i) => {
    const start = NOW + (i - 100) * 3_600_000;
    return { id: `e${i}@${start}`, sourceId: 'feed', title: `Event ${i}`, start, end: start + 3_600_000, allDay: i % 10 === 0, location: null, notes: null, url: null };
  });
  calendarStore.setState({ events, showInLists: true, dismissed: {} });
  return [...s.tasks.keys()];
}

describe('the tray panel feed, 10,000 tasks, 30 habits, 500 events', () => {
  const ids = fill();
  let n = 0;
  bench('one edit, then buildPanelFeed', () => {
    store.getState().updateTask(ids[n++ % ids.length]!, { title: `Edited ${n}` });
    buildPanelFeed(NOW);
  });
  bench('buildPanelFeed with nothing changed', () => {
    buildPanelFeed(NOW);
  });
});
