import { act } from 'react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { todayStr } from '../model';
import { store, whenHydrated } from '../store';
import { nextHabitCount, tickWaits } from './habitTick';
import { TodayStrip } from './TodayStrip';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

describe('a habit tick', () => {
  it.each([
    // count, goal, next count, waits
    [0, 1, 1, true],
    [1, 1, 0, true],
    [1, 3, 2, false],
    [2, 3, 3, true],
    [4, 3, 0, true],
  ])('at %i of %i goes to %i (waits: %s)', (count, goal, next, waits) => {
    expect(nextHabitCount(count, goal)).toBe(next);
    expect(tickWaits(count, goal)).toBe(waits);
  });
});

useReactHost();

beforeAll(async () => {
  await whenHydrated();
});

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

function countOf(habitId: string): number {
  return [...store.getState().habitLogs.values()].find((l) => l.habitId === habitId && l.date === todayStr() && !l.deleted)?.count ?? 0;
}

describe('the habit strip', () => {
  it('raises a count at once, and completes after a pause unless clicked again', async () => {
    const habit = store.getState().addHabit({ name: 'Drink water', goal: 3 })!;
    store.getState().setHabitCount(habit.id, todayStr(), 1);
    await act(async () => root.render(<TodayStrip />));
    const tick = () => host.querySelector<HTMLButtonElement>('button[aria-label="Tick Drink water"]')!;
    await act(async () => tick().click());
    expect(countOf(habit.id)).toBe(2);

    await act(async () => tick().click());
    expect(tick().getAttribute('aria-checked')).toBe('true');
    expect(countOf(habit.id)).toBe(2);
    await act(async () => tick().click());
    await act(async () => vi.advanceTimersByTime(1000));
    expect(countOf(habit.id)).toBe(2);

    await act(async () => tick().click());
    await act(async () => vi.advanceTimersByTime(600));
    expect(countOf(habit.id)).toBe(3);
    expect(host.textContent).toBe('');
  });

  it('applies a waiting tick when the strip goes away', async () => {
    const habit = store.getState().addHabit({ name: 'Stretch' })!;
    await act(async () => root.render(<TodayStrip />));
    await act(async () => host.querySelector<HTMLButtonElement>('button[aria-label="Tick Stretch"]')!.click());
    expect(countOf(habit.id)).toBe(0);
    act(() => root.unmount());
    expect(countOf(habit.id)).toBe(1);
  });
});
