import { describe, expect, it } from 'vitest';
import { focusOnTask, playCompletionSound, TodayStrip, useHabitsLeftToday } from '../habits';
import { pageLinks } from '../shell';
import { store, whenHydrated } from '../store';
import { PAGE_MODULES } from './pageTable';

describe('the page table', () => {
  it('links the habits pages into the task pages before a task page arrives', async () => {
    await PAGE_MODULES.list!();
    expect(pageLinks()).toMatchObject({ playCompletionSound, focusOn: focusOnTask, TodayHabits: TodayStrip, useHabitsLeftToday });
  });

  it('lends the daily summary a count of the habits left from the moment it loads', async () => {
    await whenHydrated();
    const s = store.getState();
    const stretch = s.addHabit({ name: 'Stretch', goal: 1 })!;
    s.addHabit({ name: 'Read', goal: 1 });
    s.setHabitCount(stretch.id, '2026-03-12', 1);
    expect(await pageLinks().habitsLeftOn('2026-03-12')).toBe(1);
  });
});
