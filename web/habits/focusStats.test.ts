// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { FocusSession, List, Task } from '../model';
import { createVeskStore } from '../store';
import { focusByGroup, focusStats, pickableTasks, pickableTasksOf } from './focusStats';

const MIN = 60_000;
const at = (day: string, hour = 9) => Date.parse(`${day}T${String(hour).padStart(2, '0')}:00:00Z`);

function session(id: string, day: string, minutes: number, fields: Partial<FocusSession> = {}): FocusSession {
  const startedAt = at(day);
  return { id, taskId: null, kind: 'focus', startedAt, endedAt: startedAt + minutes * MIN, plannedMinutes: 25, completed: true, createdAt: 0, updatedAt: 0, deleted: false, ...fields };
}

const task = (id: string, listId: string | null, tags: string[] = []) => ({ id, listId, tags, deleted: false }) as Task;

describe('focusStats', () => {
  it('adds up focus minutes by today, week, the last seven days and task, leaving out breaks and deleted ones', () => {
    const sessions = [
      session('a', '2026-06-17', 25, { taskId: 't1' }),
      session('b', '2026-06-17', 10, { completed: false }),
      session('c', '2026-06-15', 25, { taskId: 't1' }), // Monday
      session('d', '2026-06-14', 20), // Sunday: last week when weeks start on Monday
      session('e', '2026-06-01', 50),
      session('f', '2026-06-17', 5, { kind: 'short_break' }),
      session('g', '2026-06-17', 25, { deleted: true }),
    ];
    const stats = focusStats(sessions, at('2026-06-17', 18), 1);
    expect(stats).toMatchObject({ totalMinutes: 130, totalCount: 5, todayMinutes: 35, todayCount: 2, weekMinutes: 60, last7Minutes: 80 });
    expect(stats.byTask.get('t1')).toBe(50);
    expect(stats.byTask.get('none')).toBe(80);
    expect(stats.daily.map((d) => d.minutes)).toEqual([0, 0, 0, 20, 25, 0, 35]);
    expect(focusStats(sessions, at('2026-06-17', 18), 0).weekMinutes).toBe(80);
  });
});

describe('focusByGroup', () => {
  it('groups minutes by list and by each tag, most first', () => {
    const tasks = new Map([
      ['t1', task('t1', 'work', ['deep', 'writing'])],
      ['t2', task('t2', null, ['deep'])],
      ['t3', task('t3', 'gone')],
    ]);
    const lists = new Map([['work', { id: 'work', name: 'Work', deleted: false } as List]]);
    const sessions = [
      session('a', '2026-06-16', 30, { taskId: 't1' }),
      session('b', '2026-06-16', 20, { taskId: 't2' }),
      session('c', '2026-06-16', 15, { taskId: 't3' }),
      session('d', '2026-06-16', 10, { taskId: 'unknown' }),
      session('e', '2026-06-16', 0, { taskId: 't1' }),
      session('f', '2026-06-10', 40, { taskId: 't1' }),
    ];
    const groups = focusByGroup(sessions, tasks, lists, { from: '2026-06-11', to: '2026-06-17' });
    expect(groups.totalMinutes).toBe(75);
    expect(groups.byList.map((g) => [g.label, g.minutes, g.sessions])).toEqual([
      ['Work', 30, 1],
      ['Inbox', 20, 1],
      ['Deleted list', 15, 1],
      ['No task', 10, 1],
    ]);
    expect(groups.byTag.map((g) => [g.label, g.minutes])).toEqual([
      ['#deep', 50],
      ['#writing', 30],
    ]);
  });
});

describe('pickableTasksOf', () => {
  // The list kept for the focus page is patched with each edit's tasks: after every kind of edit it
  // is the list sorted afresh, titles that tie included.
  it('follows every kind of edit as a fresh sort would', () => {
    const store = createVeskStore();
    const s = () => store.getState();
    const [a, b, c, d] = s().addTasks(['pear', 'Apple', 'apple', 'Éclair', 'zebra', 'mango'].map((title) => ({ title })));
    const edits: [string, () => void][] = [
      ['rename', () => s().updateTask(a!.id, { title: 'banana' })],
      ['rename to a tie', () => s().updateTask(b!.id, { title: 'banana' })],
      ['complete', () => s().completeTask(c!.id)],
      ['reopen', () => s().toggleTask(c!.id)],
      ['delete', () => s().deleteTask(d!.id)],
      ['add', () => void s().addTasks([{ title: 'apple' }, { title: 'Aardvark' }])],
      ['a field the list does not show', () => s().updateTask(a!.id, { notes: 'ripe' })],
    ];
    pickableTasksOf(s().tasks);
    for (const [name, edit] of edits) {
      edit();
      const patched = pickableTasksOf(s().tasks);
      const shown = (tasks: readonly Task[]) => tasks.map((t) => `${t.title} ${t.id} ${t.notes}`);
      expect(shown(patched), name).toEqual(shown(pickableTasks(s().tasks.values())));
    }
  });
});
