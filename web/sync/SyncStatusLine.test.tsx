import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { reportStatus, resetSyncStore, syncStore } from './syncStore';
import { SyncStatusLine } from './SyncStatusLine';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

afterEach(() => {
  resetSyncStore();
  vi.restoreAllMocks();
});

const button = (name: string) => [...host.querySelectorAll('button')].find((b) => b.textContent?.trim().startsWith(name)) as HTMLButtonElement;

describe('the sync line', () => {
  it('turns the button off while syncing and folds the log open with the count of problems', () => {
    syncStore.setState({
      status: 'syncing',
      log: [
        { id: 2, at: 1, status: 'offline', error: 'Network error', sent: 0, received: 0 },
        { id: 1, at: 0, status: 'idle', error: null, sent: 2, received: 0 },
      ],
    });
    act(() => root.render(<SyncStatusLine />));
    expect(host.querySelector('[role="status"]')!.textContent).toBe('Syncing…');
    expect(button('Sync now').disabled).toBe(true);
    const toggle = button('Show sync activity');
    expect(toggle.textContent).toBe('Show sync activity · 1 problem');
    act(() => toggle.click());
    const rows = [...host.querySelectorAll('li')].map((li) => li.textContent);
    expect(rows[0]).toContain('Offline — Network error');
    expect(rows[1]).toContain('Sent 2 items · Received 0 items');
    expect(button('Hide sync activity').getAttribute('aria-expanded')).toBe('true');
    act(() => syncStore.setState({ status: 'idle', lastSyncedAt: null }));
    expect(button('Sync now').disabled).toBe(false);
  });

  it('keeps two runs of one millisecond as two rows, each with its own text', () => {
    const problems = vi.spyOn(console, 'error');
    reportStatus('idle', undefined, { sent: 1, received: 0 }, 5, 5);
    reportStatus('idle', undefined, { sent: 0, received: 2 }, 5, 5);
    act(() => root.render(<SyncStatusLine />));
    act(() => button('Show sync activity').click());
    act(() => reportStatus('idle', undefined, { sent: 3, received: 0 }, 5, 5));
    const rows = [...host.querySelectorAll('li')].map((li) => li.textContent!.slice(li.querySelector('time')!.textContent!.length + 1));
    expect(rows).toEqual(['Sent 3 items · Received 0 items', 'Sent 0 items · Received 2 items', 'Sent 1 item · Received 0 items']);
    expect(problems).not.toHaveBeenCalled();
  });
});
