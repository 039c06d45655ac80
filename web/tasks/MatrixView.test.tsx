import { act } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { todayStr } from '../model';
import { store, whenHydrated } from '../store';
import { MatrixView } from './MatrixView';
import { afterSteps, host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
  const due = { date: todayStr(Date.now()), time: null };
  store.getState().addTasks([...Array.from({ length: 250 }, (_, i) => ({ title: `Urgent ${i}`, priority: 3 as const, due })), ...Array.from({ length: 30 }, (_, i) => ({ title: `Some day ${i}` }))]);
});

const quadrant = (name: string) => host.querySelector(`section[aria-label="${name}"]`)!;
const rows = (name: string) => quadrant(name).querySelectorAll('li[data-task-id]').length;

describe('the matrix over many open tasks', () => {
  it('draws its quadrants in steps, with their whole counts, and draws the rest on show-more', async () => {
    await act(async () => root.render(<MatrixView />));
    // The first frame draws a screenful, and a screenful more each frame after; then the page's
    // first 200 rows go to the first quadrant and every other one draws at least 10.
    expect([rows('Do first'), rows('Later')]).toEqual([30, 10]);
    await afterSteps();
    expect([rows('Do first'), rows('Later')]).toEqual([200, 10]);
    expect(quadrant('Do first').querySelector('.section-head__count')!.textContent).toContain('250');
    expect(quadrant('Later').querySelector('.section-head__count')!.textContent).toContain('30');
    expect(quadrant('Later').querySelector('li[data-task-id]')!.textContent).toContain('Some day 0');

    await act(async () => quadrant('Do first').querySelector<HTMLButtonElement>('.show-more')!.click());
    expect([rows('Do first'), rows('Later')]).toEqual([250, 10]);
    expect(quadrant('Do first').querySelector('.show-more')).toBeNull();
    await act(async () => quadrant('Later').querySelector<HTMLButtonElement>('.show-more')!.click());
    expect(rows('Later')).toBe(30);
  });
});
