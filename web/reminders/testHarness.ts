// A runtime over a small store and a recording window, for the runtime's tests.
import { createStore, type StoreApi } from 'zustand/vanilla';
import { SETTINGS_ID, defaultSettings, taskRowFrom, type List, type Settings, type Task } from '../model';
import { createReminderRuntime, type ReminderData, type ReminderLock, type ReminderRuntime } from './runtime';

export function task(fields: Partial<Task>): Task {
  return { ...taskRowFrom({ id: 'task00000001', title: 'Call Ada' }, { now: 1, defaultReminders: [], sortOrder: 1, tags: [] }), ...fields };
}

export interface Ring {
  readonly at: string;
  readonly title: string;
  readonly body: string;
}

type Data = ReminderData;

export interface Harness {
  readonly runtime: ReminderRuntime;
  readonly store: StoreApi<Data>;
  /** Desktop notifications, with the wall-clock instant they were asked for. */
  readonly rings: Ring[];
  readonly toasts: { text: string; open: () => void }[];
  readonly opened: string[];
  onDevice: boolean;
  setTasks(tasks: readonly Task[]): void;
  setSettings(patch: Partial<Settings>): void;
}

export function harness(options: { tasks?: readonly Task[]; lists?: readonly List[]; hydrated?: boolean; lock?: ReminderLock; habitsLeft?: number } = {}): Harness {
  const byId = <T extends { id: string }>(rows: readonly T[]) => new Map(rows.map((r) => [r.id, r]));
  const store = createStore<Data>()(() => ({
    tasks: byId(options.tasks ?? []),
    lists: byId(options.lists ?? []),
    settings: new Map(),
    hydrated: options.hydrated ?? true,
  }));
  const rings: Ring[] = [];
  const toasts: { text: string; open: () => void }[] = [];
  const opened: string[] = [];
  const h: Harness = {
    store,
    rings,
    toasts,
    opened,
    onDevice: true,
    setTasks: (tasks) => store.setState({ tasks: byId(tasks) }),
    setSettings: (patch) => store.setState({ settings: new Map([[SETTINGS_ID, { ...defaultSettings(0), ...patch, id: SETTINGS_ID }]]) }),
    runtime: createReminderRuntime({
      store,
      host: {
        showToast: (text, action) => toasts.push({ text, open: action.run }),
        notifyOnThisDevice: () => h.onDevice,
        openTask: (id) => opened.push(`task ${id}`),
        openList: (id) => opened.push(`list ${id}`),
        openToday: () => opened.push('today'),
        habitsLeftOn: () => Promise.resolve(options.habitsLeft ?? 0),
        ...(options.lock ? { lock: options.lock } : {}),
      },
      notify: (title, body) => {
        rings.push({ at: new Date(Date.now()).toISOString().slice(0, 19), title, body });
        return Promise.resolve(true);
      },
    }),
  };
  return h;
}
