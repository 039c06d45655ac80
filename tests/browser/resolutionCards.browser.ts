import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser } from './browserKit';

const kit = useBrowser();

interface Automation {
  store: {
    getState(): {
      addGoal(input: Record<string, unknown>): { id: string } | null;
      ensureGoalTasks(): number;
    };
  };
  uiStore: { getState(): { page: string } };
}

/** Two counting resolutions and one to get done, with this week's milestones made. */
async function addResolutions(page: Page): Promise<number> {
  return page.evaluate(() => {
    const { store } = (window as unknown as { __quorvaneAutomation: Automation }).__quorvaneAutomation;
    const year = new Date().getFullYear();
    const span = { startDate: `${year}-01-01`, endDate: `${year}-12-31` };
    const s = store.getState();
    s.addGoal({ title: 'Read 24 books', milestoneTitle: 'Read', unit: 'books', target: 24, perWeek: 1, icon: '📚', color: '#8b5cf6', ...span });
    s.addGoal({ title: 'Save $2,000', unit: '$', target: 2000, perWeek: 50, startValue: 1200, icon: '💰', color: '#22c55e', ...span });
    s.addGoal({ title: 'Learn to swim', kind: 'done', checkIn: true, weekday: new Date().getDay(), ...span });
    return s.ensureGoalTasks();
  });
}

describe('resolution cards on Today', () => {
  for (const colorScheme of ['light', 'dark'] as const) {
    it(`show each resolution's week and pace, reachable by keyboard, and open the resolutions page (${colorScheme})`, async () => {
      const { page, errors, close } = await kit.openSeeded({ colorScheme, viewport: { width: 1100, height: 760 } });
      expect(await addResolutions(page)).toBeGreaterThan(0);
      const cards = page.getByRole('list', { name: 'Resolutions' });
      await cards.waitFor();
      const buttons = cards.getByRole('button');
      expect(await buttons.count()).toBe(3);
      await expect(buttons.filter({ hasText: 'Read 24 books' }).textContent()).resolves.toMatch(/1 book (this week · by \w+|due today)/);
      await expect(buttons.filter({ hasText: 'Learn to swim' }).textContent()).resolves.toContain('Check in today');
      await expect(page.getByRole('img', { name: '60% done' }).count()).resolves.toBe(1);
      if (process.env.QUORVANE_SCREENSHOTS) await cards.screenshot({ path: `${process.env.QUORVANE_SCREENSHOTS}/resolution-cards-${colorScheme}.png` });

      await buttons.first().focus();
      await page.keyboard.press('Enter');
      await expect.poll(() => page.evaluate(() => (window as unknown as { __quorvaneAutomation: Automation }).__quorvaneAutomation.uiStore.getState().page)).toBe('goals');
      expect(errors).toEqual([]);
      await close();
    });
  }
});
