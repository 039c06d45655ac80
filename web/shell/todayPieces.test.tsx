import { act } from 'react';
import { beforeAll, expect, it } from 'vitest';
import { addDays, todayStr } from '../model';
import { store, whenHydrated } from '../store';
import { DeadlinesSoon } from './TodayPieces';
import { uiStore } from './uiStore';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
});

it('lists close deadlines the page does not show, and hides them until tomorrow', async () => {
  const soon = store.getState().addTask({ title: 'File taxes' })!;
  store.getState().updateTask(soon.id, { deadline: { date: addDays(todayStr(), 1), time: null } });
  const shownAlready = store.getState().addTask({ title: 'Renew passport' })!;
  store.getState().updateTask(shownAlready.id, { deadline: { date: addDays(todayStr(), 2), time: null } });
  await act(async () => root.render(<DeadlinesSoon shown={[store.getState().tasks.get(shownAlready.id)!]} />));
  expect(host.textContent).toContain('File taxes');
  expect(host.textContent).not.toContain('Renew passport');
  await act(async () => host.querySelector<HTMLButtonElement>('button[aria-label="Hide until tomorrow"]')!.click());
  expect(host.textContent).toBe('');
  expect(uiStore.getState().toast?.text).toBe('Hidden for today. Your deadlines will show here again tomorrow.');
});
