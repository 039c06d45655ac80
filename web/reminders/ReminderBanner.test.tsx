import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { RecordMap, store } from '../store';
import { hasTimedReminders, mapHasTimedReminders } from '../model';
import { reminderPermissionStore, type ReminderPermission } from './permission';
import { ReminderBanner } from './ReminderBanner';
import { task } from './testHarness';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();
beforeEach(() => {
  sessionStorage.clear();
});
afterEach(() => {
  store.setState({ tasks: new Map() });
});

const timed = task({ due: { date: '2026-03-12', time: '10:00' }, reminders: [0] });

function show(permission: ReminderPermission, tasks = [timed], bannerDismissed = false): { text: string; buttons: string[] } {
  act(() => {
    store.setState({ tasks: new Map(tasks.map((t) => [t.id, t])) });
    reminderPermissionStore.setState({ permission, bannerDismissed });
    root.render(<ReminderBanner />);
  });
  return {
    text: host.textContent ?? '',
    buttons: [...host.querySelectorAll('button')].map((b) => b.textContent || b.getAttribute('aria-label') || ''),
  };
}

describe('ReminderBanner', () => {
  it.each<[string, ReminderPermission, (typeof timed)[], boolean]>([
    ['granted', 'granted', [timed], false],
    ['dismissed in this window', 'default', [timed], true],
    ['no timed reminder', 'default', [{ ...timed, due: { date: '2026-03-12', time: null } }], false],
    ['a done task', 'default', [{ ...timed, status: 'done' }], false],
  ])('shows nothing when %s', (_name, permission, tasks, dismissed) => {
    expect(show(permission, tasks, dismissed).text).toBe('');
  });

  it('asks to turn notifications on, and goes for this window when dismissed', () => {
    expect(show('default')).toEqual({
      text: 'Turn on notifications so reminders can ring while Quorvane is in the background.Enable',
      buttons: ['Enable', 'Dismiss'],
    });
    act(() => host.querySelector<HTMLButtonElement>('button[aria-label=Dismiss]')!.click());
    expect(host.textContent).toBe('');
    expect(sessionStorage.getItem('quorvane.remBanner')).toBe('1');
  });

  it('points to the system settings when notifications were refused', () => {
    const shown = show('denied');
    expect(shown.text).toMatch(/^Notifications are turned off for Quorvane/);
    expect(shown.buttons).toEqual(['Dismiss']);
  });

  it('keeps the permission it had when the desktop cannot be asked', async () => {
    show('default');
    await act(async () => host.querySelector<HTMLButtonElement>('button.btn')!.click());
    expect(reminderPermissionStore.getState().permission).toBe('default');
  });

  it('follows a series of edits of the store the way a fresh look at every task does', () => {
    const plain = { ...timed, id: 'plain', due: null, reminders: [] };
    let tasks = RecordMap.from<ReturnType<typeof task>>([
      ['plain', plain],
      ['other', { ...plain, id: 'other' }],
    ]);
    const steps: [string, (m: typeof tasks) => typeof tasks][] = [
      ['nothing timed', (m) => m],
      ['a timed task added', (m) => m.with('t1', { ...timed, id: 't1' })],
      ['a second one', (m) => m.with('t2', { ...timed, id: 't2' })],
      ['the first done', (m) => m.with('t1', { ...timed, id: 't1', status: 'done' })],
      ['the second loses its time', (m) => m.with('t2', { ...timed, id: 't2', due: { date: '2026-03-12', time: null } })],
      ['the second gets it back', (m) => m.with('t2', { ...timed, id: 't2' })],
      ['the second binned', (m) => m.with('t2', { ...timed, id: 't2', deleted: true })],
      ['a plain task gets a reminder minute', (m) => m.with('plain', { ...plain, due: { date: '2026-03-12', time: '08:00' }, reminderMinutes: 10 })],
      ['that task removed from the map', (m) => m.without('plain')],
    ];
    for (const [name, step] of steps) {
      tasks = step(tasks);
      expect([name, mapHasTimedReminders(tasks)]).toEqual([name, hasTimedReminders(tasks.values())]);
    }
  });
});
