import { beforeAll, expect, it } from 'vitest';
import { todayStr } from '../model';
import { habitLogIndex, store, whenHydrated } from '../store';
import { dayButton } from './habitsPage';

beforeAll(async () => {
  await whenHydrated();
});

it("a day button's tooltip says what a click does without the count, which its name and face carry", () => {
  const habit = store.getState().addHabit({ name: 'Water', goal: 8 })!;
  const today = todayStr();
  const shown = () => dayButton(store.getState().habits.get(habit.id)!, habitLogIndex(store.getState().habitLogs), today);
  const tooltips = new Set<string>();
  for (let logged = 1; logged <= 3; logged++) {
    store.getState().cycleHabit(habit.id, today);
    const day = shown();
    expect([day.state, day.count]).toEqual(['partial', logged]);
    expect(day.label).toBe(`${logged}/8 — click to add one · Right-click to skip the day`);
    tooltips.add(day.title);
  }
  // The tooltip left up after a click is still true after the next one.
  expect([...tooltips]).toEqual(['Click to add one · Right-click to skip the day']);
});
