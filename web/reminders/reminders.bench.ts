// Run with: npx vitest bench --run web/reminders
// One reminder poll over 100,000 tasks of which 5,000 have reminders: with nothing changed since
// the previous poll, right after one task was edited, and the whole ring list made from scratch
// (what a poll would cost without the index).
import { bench, describe } from 'vitest';
import { SETTINGS_ID, defaultSettings, type Task } from '../model';
import { createVeskStore } from '../store';
import { reminderInstants } from './instants';
import { createReminderRuntime } from './runtime';

const T0 = Date.UTC(2026, 2, 10, 12);
const TASKS = 100_000;
const WITH_REMINDERS = 5_000;

function day(offset: number): string {
  return new Date(T0 + offset * 86_400_000).toISOString().slice(0, 10);
}

const store = createVeskStore({ now: () => T0 });
store.getState().addTasks(
  Array.from({ length: TASKS }, (_, i) => {
    const reminded = i % (TASKS / WITH_REMINDERS) === 0;
    return {
      title: `Task number ${i} with a fairly ordinary title`,
      ...(reminded
        ? { due: { date: day(i % 30), time: `${String(8 + (i % 12)).padStart(2, '0')}:${i % 2 ? '30' : '00'}` }, reminders: [15, 0] }
        : i % 3 === 0
          ? { due: { date: day(i % 30), time: null } }
          : {}),
    };
  }),
);
store.setState({ settings: new Map([[SETTINGS_ID, { ...defaultSettings(T0), id: SETTINGS_ID }]]), hydrated: true });
const reminded = [...store.getState().tasks.values()].filter((t) => t.reminders.length > 0);
if (reminded.length !== WITH_REMINDERS) throw new Error(`expected ${WITH_REMINDERS} tasks with reminders, made ${reminded.length}`);

let now = T0;
const runtime = createReminderRuntime({
  store,
  host: { showToast: () => {}, notifyOnThisDevice: () => true, openTask: () => {}, openList: () => {}, openToday: () => {}, habitsLeftOn: () => 0 },
  now: () => (now += 20_000),
  notify: () => Promise.resolve(true),
});
runtime.checkReminders();
const allTasks: Task[] = [...store.getState().tasks.values()];
let edit = 0;

describe(`one reminder poll, ${TASKS.toLocaleString('en')} tasks, ${WITH_REMINDERS.toLocaleString('en')} with reminders`, () => {
  bench('nothing changed since the last poll', () => {
    runtime.checkReminders();
  });

  bench('one task edited since the last poll', () => {
    const task = reminded[edit++ % reminded.length]!;
    store.getState().updateTask(task.id, { title: `edited ${edit}` });
    runtime.checkReminders();
  });

  bench('every ring made from scratch (no index)', () => {
    reminderInstants(allTasks, null, defaultSettings(T0));
  });
});
