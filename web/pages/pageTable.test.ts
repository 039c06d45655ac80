import { describe, expect, it } from 'vitest';
import { focusOnTask, playCompletionSound, TodayStrip, useHabitsLeftToday } from '../habits';
import { pageLinks } from '../shell';
import { PAGE_MODULES } from './pageTable';

describe('the page table', () => {
  it('links the habits pages into the task pages before a task page arrives', async () => {
    await PAGE_MODULES.list!();
    expect(pageLinks()).toEqual({ playCompletionSound, focusOn: focusOnTask, TodayHabits: TodayStrip, useHabitsLeftToday });
  });
});
