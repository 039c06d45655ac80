import { afterEach, describe, expect, it, vi } from 'vitest';
import { createVeskStore } from '../store';
import { watchDeadlineNotices } from './deadlineNotices';
import { createUiStore } from './uiStore';

afterEach(() => vi.useRealTimers());

function setUp() {
  vi.useFakeTimers();
  const store = createVeskStore();
  const ui = createUiStore({ applyTheme: () => undefined, watchSystemScheme: () => () => undefined });
  const task = store.getState().addTask({ title: 'Report', due: { date: '2026-03-18', time: null }, deadline: { date: '2026-03-19', time: null } })!;
  const stop = watchDeadlineNotices(store, ui);
  return { store, ui, id: task.id, stop };
}

describe('the notice of a task moved past its deadline', () => {
  it('comes after the change, and its undo puts the old due back', () => {
    const { store, ui, id, stop } = setUp();
    store.getState().updateTask(id, { due: { date: '2026-03-20', time: null } });
    expect(ui.getState().toast).toBeNull();
    vi.advanceTimersByTime(0);
    const toast = ui.getState().toast!;
    expect(toast.text).toMatch(/^Now planned after its deadline/);
    toast.action!.run();
    expect(store.getState().tasks.get(id)!.due).toEqual({ date: '2026-03-18', time: null });
    stop();
  });

  it('comes too after a change of thousands of tasks, whose tasks are looked through in turns after it', async () => {
    const store = createVeskStore();
    const ui = createUiStore({ applyTheme: () => undefined, watchSystemScheme: () => () => undefined });
    const report = store.getState().addTask({ title: 'Report', due: { date: '2026-03-18', time: null }, deadline: { date: '2026-03-19', time: null } })!;
    const stop = watchDeadlineNotices(store, ui);
    // One change: thousands of tasks written back, the report among them planned after its deadline.
    const others = Array.from({ length: 5000 }, (_, i) => ({ ...report, id: `restored${i}`, title: `Restored ${i}`, deadline: null }));
    store.getState().applyRestore({ rows: { tasks: [{ ...report, due: { date: '2026-03-20', time: null } }, ...others] }, settingsPatch: null });
    expect(store.getState().tasks.size).toBe(5001);
    await vi.waitFor(() => expect(ui.getState().toast?.text).toMatch(/^Now planned after its deadline/));
    ui.getState().toast!.action!.run();
    expect(store.getState().tasks.get(report.id)!.due).toEqual({ date: '2026-03-18', time: null });
    stop();
  });

  it.each<[string, (s: ReturnType<typeof setUp>) => void]>([
    [
      'a change that arrives by sync',
      ({ store, id }) => {
        store.getState().clearDirty(store.getState().takeDirty().taken);
        const task = store.getState().tasks.get(id)!;
        store.getState().applyServerChanges({ tasks: [{ ...task, due: { date: '2026-03-20', time: null }, updatedAt: task.updatedAt + 10 }] }, 1);
        expect(store.getState().tasks.get(id)!.due?.date).toBe('2026-03-20');
      },
    ],
    [
      'deadline pace turned off',
      ({ store, id }) => {
        store.getState().updateSettings({ deadlinePace: false, deadlinePaceChosen: true });
        store.getState().updateTask(id, { due: { date: '2026-03-20', time: null } });
      },
    ],
    ['a move that stays before the deadline', ({ store, id }) => store.getState().updateTask(id, { due: { date: '2026-03-19', time: null } })],
  ])('stays away for %s', (_, change) => {
    const s = setUp();
    change(s);
    vi.advanceTimersByTime(0);
    expect(s.ui.getState().toast).toBeNull();
    s.stop();
  });
});
