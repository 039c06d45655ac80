import { describe, expect, it } from 'vitest';
import { UPKEEP_EVERY_MS, keepGoalTasks, type GoalUpkeepWiring } from './upkeep';

function fakeWiring() {
  const state = { hydrated: false, auth: 'loading' as 'loading' | 'signed_in' | 'signed_out', synced: false, runs: 0 };
  const changes = new Set<() => void>();
  const visible = new Set<() => void>();
  const timers: { ms: number; fn: () => void }[] = [];
  const wiring: GoalUpkeepWiring = {
    ready: () => state.hydrated && (state.auth === 'signed_out' || (state.auth === 'signed_in' && state.synced)),
    onChange: (listener) => (changes.add(listener), () => changes.delete(listener)),
    ensure: () => void (state.runs += 1),
    onVisible: (listener) => (visible.add(listener), () => visible.delete(listener)),
    every: (ms, fn) => {
      const timer = { ms, fn };
      timers.push(timer);
      return () => timers.splice(timers.indexOf(timer), 1);
    },
  };
  const change = (patch: Partial<typeof state>) => {
    Object.assign(state, patch);
    for (const listener of [...changes]) listener();
  };
  return { state, wiring, change, showWindow: () => [...visible].forEach((l) => l()), tick: () => timers.forEach((t) => t.fn()), timers };
}

describe('the milestone upkeep', () => {
  it('waits for the data and, when signed in, for the first completed sync', () => {
    const f = fakeWiring();
    keepGoalTasks(f.wiring);
    f.change({ hydrated: true });
    f.change({ auth: 'signed_in' });
    f.showWindow();
    f.tick();
    expect(f.state.runs).toBe(0);
    f.change({ synced: true });
    expect(f.state.runs).toBe(1);
    // Later changes of the data do not run it again; showing the window and the hour do.
    f.change({ hydrated: true });
    expect(f.state.runs).toBe(1);
    f.showWindow();
    expect(f.timers.map((t) => t.ms)).toEqual([UPKEEP_EVERY_MS]);
    f.tick();
    expect(f.state.runs).toBe(3);
  });

  it('runs at once when signed out with the data in, and stops with its stop function', () => {
    const f = fakeWiring();
    Object.assign(f.state, { hydrated: true, auth: 'signed_out' });
    const stop = keepGoalTasks(f.wiring);
    expect(f.state.runs).toBe(1);
    stop();
    f.showWindow();
    expect(f.timers).toEqual([]);
    expect(f.state.runs).toBe(1);
  });
});
