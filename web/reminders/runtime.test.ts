import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { List } from '../model';
import { setCollaborators } from '../store';
import { FIRED_KEY, LAST_CHECK_KEY } from './marks';
import { reminderPermissionStore } from './permission';
import { harness, task, type Harness } from './testHarness';

const MINUTE = 60_000;
const due10 = task({ due: { date: '2026-03-12', time: '10:00' }, reminders: [60, 0] });

let running: Harness[] = [];
function started(h: Harness): Harness {
  running.push(h);
  h.runtime.start();
  return h;
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'setTimeout', 'clearTimeout', 'Date'] });
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(() => {
  for (const h of running) h.runtime.stop();
  running = [];
  vi.useRealTimers();
});

describe('the reminder poll', () => {
  it('rings each instant once, at most one poll late, with its title and due', async () => {
    vi.setSystemTime(Date.parse('2026-03-12T08:58:50Z'));
    const h = started(harness({ tasks: [due10] }));
    await vi.advanceTimersByTimeAsync(75 * MINUTE);
    expect(h.rings).toEqual([
      { at: '2026-03-12T09:00:10', title: 'Call Ada · in 1 hour', body: 'Today 10:00 AM' },
      { at: '2026-03-12T10:00:10', title: 'Call Ada', body: 'Today 10:00 AM' },
    ]);
    expect(h.toasts.map((t) => t.text)).toEqual(['⏰ Call Ada · in 1 hour', '⏰ Call Ada']);
    h.toasts[1]!.open();
    expect(h.opened).toEqual(['task task00000001']);
  });

  it('does not ring again after a reload, and a reload in between still rings what is left', async () => {
    vi.setSystemTime(Date.parse('2026-03-12T08:59:30Z'));
    const first = started(harness({ tasks: [due10] }));
    await vi.advanceTimersByTimeAsync(2 * MINUTE);
    first.runtime.stop();
    expect(first.rings.map((r) => r.title)).toEqual(['Call Ada · in 1 hour']);

    const second = started(harness({ tasks: [due10] }));
    await vi.advanceTimersByTimeAsync(62 * MINUTE);
    expect(second.rings.map((r) => r.title)).toEqual(['Call Ada']);
  });

  it('does not ring an instant twice when the clock is set back past it, even after a reload', async () => {
    vi.setSystemTime(Date.parse('2026-03-12T09:59:50Z'));
    const first = started(harness({ tasks: [due10] }));
    await vi.advanceTimersByTimeAsync(30_000);
    first.runtime.stop();
    vi.setSystemTime(Date.parse('2026-03-12T09:55:00Z'));
    const second = started(harness({ tasks: [due10] }));
    await vi.advanceTimersByTimeAsync(10 * 60_000);
    expect([...first.rings, ...second.rings].map((r) => r.title)).toEqual(['Call Ada']);
  });

  it.each<[string, number | null, string, string[]]>([
    // Slept from 08:00 to 10:05: only what fell in the last 15 minutes rings.
    ['after an hour asleep', Date.parse('2026-03-12T08:00:00Z'), '2026-03-12T10:05:00Z', ['0']],
    ['after a short pause', Date.parse('2026-03-12T08:55:00Z'), '2026-03-12T09:05:00Z', ['60']],
    ['the first poll ever looks back 60 s', null, '2026-03-12T10:00:59Z', ['0']],
    ['the first poll ever, 61 s late', null, '2026-03-12T10:01:01Z', []],
  ])('%s', (_name, lastCheck, now, offsets) => {
    if (lastCheck !== null) localStorage.setItem(LAST_CHECK_KEY, String(lastCheck));
    vi.setSystemTime(Date.parse(now));
    const h = harness({ tasks: [due10, task({ id: 'task00000002', due: { date: '2026-03-12', time: '09:50' }, reminders: [0] })] });
    h.runtime.checkReminders();
    const expected = offsets.map((m) => (m === '60' ? 'Call Ada · in 1 hour' : 'Call Ada'));
    expect(h.rings.map((r) => r.title)).toEqual(expected);
    expect(localStorage.getItem(LAST_CHECK_KEY)).toBe(String(Date.parse(now)));
  });

  it('never rings what passed while this device or reminders were switched off', async () => {
    vi.setSystemTime(Date.parse('2026-03-12T08:59:00Z'));
    const h = started(harness({ tasks: [due10] }));
    h.onDevice = false;
    await vi.advanceTimersByTimeAsync(5 * MINUTE);
    h.onDevice = true;
    h.setSettings({ remindersEnabled: false });
    await vi.advanceTimersByTimeAsync(60 * MINUTE);
    h.setSettings({ remindersEnabled: true });
    await vi.advanceTimersByTimeAsync(5 * MINUTE);
    expect(h.rings).toEqual([]);
    expect(JSON.parse(localStorage.getItem(FIRED_KEY)!)).toHaveLength(2);
  });

  it('waits for the stored data before its first poll, keeping the look-back', async () => {
    localStorage.setItem(LAST_CHECK_KEY, String(Date.parse('2026-03-12T09:50:00Z')));
    vi.setSystemTime(Date.parse('2026-03-12T10:00:30Z'));
    const h = started(harness({ tasks: [], hydrated: false }));
    await vi.advanceTimersByTimeAsync(45_000);
    expect(localStorage.getItem(LAST_CHECK_KEY)).toBe(String(Date.parse('2026-03-12T09:50:00Z')));
    h.store.setState({ tasks: new Map([[due10.id, due10]]), hydrated: true });
    await vi.advanceTimersByTimeAsync(0);
    expect(h.rings.map((r) => r.title)).toEqual(['Call Ada']);
  });

  it('keeps the newest 500 fired keys', () => {
    localStorage.setItem(FIRED_KEY, JSON.stringify(Array.from({ length: 600 }, (_, i) => `old${i}`)));
    vi.setSystemTime(Date.parse('2026-03-12T10:00:10Z'));
    const h = harness({ tasks: [due10] });
    h.runtime.checkReminders();
    const kept = JSON.parse(localStorage.getItem(FIRED_KEY)!) as string[];
    expect(kept).toHaveLength(500);
    expect(kept.at(-1)).toBe('task00000001:0:2026-03-12T10:00');
    expect(kept[0]).toBe('old101');
  });

  it.each([
    ['malformed JSON', '{'],
    ['not an array', '{"a":1}'],
  ])('treats %s in the fired list as empty', (_name, stored) => {
    localStorage.setItem(FIRED_KEY, stored);
    vi.setSystemTime(Date.parse('2026-03-12T10:00:10Z'));
    const h = harness({ tasks: [due10] });
    h.runtime.checkReminders();
    expect(h.rings).toHaveLength(1);
  });
});

describe('rings that may not name their task', () => {
  const locked: List = {
    id: 'list00000001',
    name: 'Private',
    color: 'red',
    icon: null,
    sortOrder: 1,
    archived: false,
    createdAt: 1,
    updatedAt: 1,
    deleted: false,
    lock: { kind: 'app' },
  };
  const inLocked = { ...due10, listId: locked.id };
  afterEach(() => setCollaborators({ isClosedLockedList: () => false }));

  it.each<[string, List, boolean, string, string]>([
    ['a locked list', locked, false, 'Reminder', 'Something is due. Open Quorvane to see it.'],
    ['a locked list that shows names', { ...locked, lockShowsNames: true }, false, 'Call Ada', 'Today 10:00 AM'],
    ['names hidden while the app is locked', { ...locked, lock: null }, true, 'Reminder', 'Something is due. Open Quorvane to see it.'],
  ])('%s', (_name, list, hideNames, title, body) => {
    vi.setSystemTime(Date.parse('2026-03-12T10:00:10Z'));
    const lock = { locked: () => hideNames, hideNames: () => hideNames, onUnlock: () => () => undefined };
    const h = harness({ tasks: [inLocked], lists: [list], lock });
    h.runtime.checkReminders();
    expect(h.rings.map((r) => [r.title, r.body])).toEqual([[title, body]]);
  });

  it('opens a closed locked list rather than its task', () => {
    setCollaborators({ isClosedLockedList: (id) => id === locked.id });
    vi.setSystemTime(Date.parse('2026-03-12T10:00:10Z'));
    const h = harness({ tasks: [inLocked], lists: [locked] });
    h.runtime.checkReminders();
    h.toasts[0]!.open();
    expect(h.opened).toEqual([`list ${locked.id}`]);
  });

  it('counts rings while the app is locked until it opens', () => {
    let unlock = () => {};
    let isLocked = true;
    const lock = { locked: () => isLocked, hideNames: () => false, onUnlock: (cb: () => void) => ((unlock = cb), () => undefined) };
    vi.setSystemTime(Date.parse('2026-03-12T10:00:10Z'));
    reminderPermissionStore.setState({ whileLocked: 0 });
    const h = started(harness({ tasks: [due10, { ...due10, id: 'task00000002' }], lock }));
    expect(reminderPermissionStore.getState().whileLocked).toBe(2);
    isLocked = false;
    unlock();
    expect(reminderPermissionStore.getState().whileLocked).toBe(0);
    expect(h.rings).toHaveLength(2);
  });
});

describe('the daily summary', () => {
  const today = [
    task({ id: 'timed0000001', title: 'Call Ada', due: { date: '2026-03-12', time: '16:00' } }),
    task({ id: 'timed0000002', title: 'Dentist', due: { date: '2026-03-12', time: '11:30' } }),
    task({ id: 'allday000001', title: 'Taxes', due: { date: '2026-03-12', time: null } }),
    task({ id: 'late00000001', title: 'Old', due: { date: '2026-03-10', time: null } }),
  ];
  const agenda = { enabled: true, times: ['09:00', '17:00'], weekdays: [4], includeOverdue: true, includeAllDay: true };

  it('sends each time once a day, both at a late first poll, in order of the times', async () => {
    vi.setSystemTime(Date.parse('2026-03-12T18:00:00Z'));
    const h = harness({ tasks: today });
    h.setSettings({ dailyAgenda: agenda });
    started(h);
    await vi.advanceTimersByTimeAsync(10 * MINUTE);
    expect(h.rings).toEqual([
      { at: '2026-03-12T18:00:00', title: 'Thu, Mar 12', body: '3 today · 1 overdue — Next: Dentist at 11:30 AM' },
      { at: '2026-03-12T18:00:00', title: 'Thu, Mar 12', body: '3 today · 1 overdue — Next: Dentist at 11:30 AM' },
    ]);
    expect(JSON.parse(localStorage.getItem('quorvane.agendaFired.v1')!)).toEqual(['2026-03-12T09:00', '2026-03-12T17:00']);
    h.toasts[0]!.open();
    expect(h.opened).toEqual(['today']);
  });

  it.each<[string, string, object, number]>([
    ['a weekday not chosen', '2026-03-13T09:30:00Z', {}, 0],
    ['before its time', '2026-03-12T08:59:00Z', {}, 0],
    ['away today', '2026-03-12T09:30:00Z', { awayPeriods: [{ id: 'a', from: '2026-03-12', to: '2026-03-12' }] }, 0],
    ['reminders off does not matter', '2026-03-12T09:30:00Z', { remindersEnabled: false }, 1],
  ])('%s', async (_name, now, settings, count) => {
    vi.setSystemTime(Date.parse(now));
    const h = harness({ tasks: today });
    localStorage.setItem('quorvane.agendaFired.v1', JSON.stringify(['2026-03-11T09:00']));
    h.setSettings({ dailyAgenda: agenda, ...settings });
    h.runtime.checkReminders();
    h.runtime.checkReminders();
    await vi.advanceTimersByTimeAsync(0);
    expect(h.rings).toHaveLength(count);
  });

  it('counts the habits left today, so a day of nothing but habits is still summed up', async () => {
    vi.setSystemTime(Date.parse('2026-03-12T09:30:00Z'));
    const h = harness({ habitsLeft: 2 });
    h.setSettings({ dailyAgenda: agenda });
    h.runtime.checkReminders();
    await vi.advanceTimersByTimeAsync(0);
    expect(h.rings).toEqual([{ at: '2026-03-12T09:30:00', title: 'Thu, Mar 12', body: "2 habits — Check today's tasks" }]);
  });
});
