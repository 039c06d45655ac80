import { act } from 'react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { reminderPermissionStore } from '../../reminders';
import { store, whenHydrated } from '../../store';
import { TaskDetail } from './TaskDetail';
import { host, root, useReactHost } from '../../../tests/kit/reactHost';

// The desktop's answer to the question: notifications refused.
const asked = vi.hoisted(() => ({ count: 0 }));
vi.mock('../../desktop', async (original) => ({
  ...(await original<typeof import('../../desktop')>()),
  requestNotificationPermission: () => {
    asked.count += 1;
    return Promise.resolve('denied');
  },
}));

useReactHost();

beforeAll(async () => {
  await whenHydrated();
});

describe('adding a reminder in the task detail', () => {
  it('asks for notifications and keeps the answer where the reminder banner reads it', async () => {
    reminderPermissionStore.setState({ permission: 'default' });
    const id = store.getState().addTask({ title: 'Call the vet', due: { date: '2030-01-10', time: '15:00' } })!.id;
    store.getState().updateTask(id, { reminders: [] });
    await act(async () => root.render(<TaskDetail taskId={id} />));
    const select = host.querySelector<HTMLSelectElement>('select[aria-label^="Add"]')!;
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value')!.set!.call(select, '60');
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(store.getState().tasks.get(id)!.reminders).toEqual([60]);
    expect(asked.count).toBe(1);
    expect(reminderPermissionStore.getState().permission).toBe('denied');
  });
});
