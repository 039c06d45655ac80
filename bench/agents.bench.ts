// Run with: npx vitest bench bench/agents.bench.ts --run
// The page's side of an agent's listing: the JSON-RPC body in, the answer text out. Dues spread
// over two months so that "today" and the sort have work to do.
import { bench, describe } from 'vitest';
import { agentsStore, handleMcpMessage, setAgentEnv } from '../web/agents';
import { addDays, todayStr, type Habit, type HabitLog } from '../web/model';
import { RecordMap, createVeskStore, type VeskStore } from '../web/store';

const T0 = Date.UTC(2026, 2, 10, 12);

function filled(count: number): VeskStore {
  const store = createVeskStore({ now: () => T0 });
  const today = todayStr(T0);
  store.getState().addTasks(
    Array.from({ length: count }, (_, i) => ({
      title: `Task number ${i} with a fairly ordinary title`,
      notes: i % 5 === 0 ? 'Some notes that say a little more about the task.' : '',
      due: i % 3 === 0 ? null : { date: addDays(today, (i % 60) - 30), time: null },
      priority: i % 4,
      tags: i % 7 === 0 ? ['work'] : [],
    })),
  );
  return store;
}

const call = (name: string, args: object) => JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'tools/call', params: { name, arguments: args } });

for (const size of [10_000, 100_000]) {
  describe(`${size.toLocaleString('en')} tasks`, () => {
    const store = filled(size);
    agentsStore.setState({ on: true, agents: [{ id: 'a', name: 'a', token: '0'.repeat(64), createdAt: T0, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false }] });
    // Both sizes are set up before either runs, so each call names its own store.
    const ask = async (body: string): Promise<void> => {
      setAgentEnv({ store, now: () => T0, signedInUserId: () => null, inShell: () => false });
      await handleMcpMessage('a', body);
    };

    bench('list_tasks, today', () => ask(call('list_tasks', { due: 'today' })));
    bench('list_tasks, every open task', () => ask(call('list_tasks', {})));
    bench('search_tasks', () => ask(call('search_tasks', { query: 'number 12' })));
  });
}

// Habits: 100 of them, each with three years of daily logs (about 110,000 logs), some days missed.
describe('100 habits × 3 years of daily logs', () => {
  const DAYS = 3 * 365;
  const store = createVeskStore({ now: () => T0 });
  const today = todayStr(T0);
  const start = addDays(today, -DAYS);
  const habits = new Map<string, Habit>();
  const logs = new Map<string, HabitLog>();
  for (let h = 0; h < 100; h++) {
    const id = `habit${h}`;
    habits.set(id, {
      id,
      name: `Habit ${h}`,
      icon: '✅',
      color: '#22c55e',
      frequency: h % 4 === 0 ? { type: 'per_week', times: 3 } : { type: 'daily' },
      goal: 1 + (h % 3),
      unit: null,
      reminderTime: null,
      archived: false,
      sortOrder: h,
      createdAt: T0 - (DAYS + 1) * 86_400_000,
      updatedAt: T0,
      deleted: false,
    });
    for (let d = 0; d <= DAYS; d++) {
      if ((d * 7 + h) % 11 === 0) continue;
      const logId = `${id}-${d}`;
      logs.set(logId, { id: logId, habitId: id, date: addDays(start, d), count: 1 + (h % 3), note: '', createdAt: T0, updatedAt: T0, deleted: false });
    }
  }
  // The store holds its records in record maps; so does this state, as it would after a load.
  store.setState({ habits: RecordMap.from(habits), habitLogs: RecordMap.from(logs) });

  // The same logs in a plain map, which the tool indexes on every call, as it did for the first
  // read after a habit log was written before the index followed the written logs.
  const fresh = createVeskStore({ now: () => T0 });
  fresh.setState({ habits, habitLogs: logs });
  const list = async (on: VeskStore) => {
    setAgentEnv({ store: on, now: () => T0, signedInUserId: () => null, inShell: () => false });
    await handleMcpMessage('a', call('list_habits', {}));
  };
  // Today's count of one habit, written as the store writes a log: a new version of the log map.
  const written = createVeskStore({ now: () => T0 });
  written.setState({ habits: RecordMap.from(habits), habitLogs: RecordMap.from(logs) });
  let writes = 0;
  const writeOne = () => {
    const id = 'habit7-today';
    const count = ++writes % 3;
    const habitLogs = written.getState().habitLogs as RecordMap<HabitLog>;
    written.setState({ habitLogs: habitLogs.with(id, { id, habitId: 'habit7', date: today, count, note: '', createdAt: T0, updatedAt: T0 + writes, deleted: false }) });
  };

  bench('list_habits', () => list(store));
  bench('list_habits, right after a log is written', () => (writeOne(), list(written)));
  bench('list_habits, logs indexed afresh', () => list(fresh));
});
