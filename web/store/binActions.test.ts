// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Task } from '../model';
import { binDaysLeft, binnedTasks } from './binActions';

const DAY = 86_400_000;
const NOW = Date.UTC(2026, 0, 31);
const binned = (id: string, daysAgo: number | null, deleted = true) => ({ id, deleted, binnedAt: daysAgo === null ? null : NOW - daysAgo * DAY }) as Task;

describe('bin', () => {
  it('lists recoverable tombstones, most recently binned first', () => {
    const tasks = [binned('a', 31), binned('b', 2), binned('c', 10), binned('d', null), binned('e', 1, false)];
    expect(binnedTasks(new Map(tasks.map((t) => [t.id, t])), NOW).map((t) => t.id)).toEqual(['b', 'c']);
  });

  it.each<[number | null, number]>([
    [29.5, 1],
    [0, 30],
    [10.2, 20],
    [40, 1],
    [null, 0],
  ])('binned %s days ago leaves %s days', (daysAgo, left) => {
    expect(binDaysLeft(binned('x', daysAgo), NOW)).toBe(left);
  });
});

describe('file operations of deleted tasks', () => {
  it('queue the file by its id, never by its secret key, and undeleting cancels the deletion', async () => {
    const { createVeskStore } = await import('./createVeskStore');
    const store = createVeskStore({ now: () => NOW });
    const t = store.getState().addTask({ title: 'with a file' })!;
    const attachment = { id: 'fileid000000000000001', key: 'k'.repeat(43), name: 'a.txt', size: 1, type: 'text/plain', addedAt: NOW };
    store.setState({ tasks: new Map([[t.id, { ...t, attachments: [attachment] }]]) });
    store.getState().deleteTask(t.id, { bin: false });
    const ops = store.getState().fileOps;
    expect(ops.map((op) => [op.op, op.fileId, op.notBefore])).toEqual([['delete', attachment.id, NOW + 15_000]]);
    expect(JSON.stringify(ops)).not.toContain(attachment.key);
    store.getState().undeleteTask(t.id);
    expect(store.getState().fileOps).toEqual([]);
  });
});

describe('detaching attachments', () => {
  it('takes every file off a task and deletes each only if nothing references it after the grace', async () => {
    const { createVeskStore } = await import('./createVeskStore');
    const store = createVeskStore({ now: () => NOW });
    const task = store.getState().addTask({ title: 'scan' })!;
    const file = (id: string) => ({ id, key: `secret-${id}`, name: id, size: 1, type: 'text/plain', addedAt: NOW });
    store.getState().addAttachment(task.id, file('file0001'));
    store.getState().addAttachment(task.id, file('file0002'));
    expect(store.getState().detachAttachments(task.id)).toBe(2);
    expect('attachments' in store.getState().tasks.get(task.id)!).toBe(false);
    expect(store.getState().fileOps.map((op) => [op.op, op.fileId, op.notBefore - NOW])).toEqual([
      ['deleteIfUnreferenced', 'file0001', 15_000],
      ['deleteIfUnreferenced', 'file0002', 15_000],
    ]);
    expect(store.getState().detachAttachments(task.id)).toBe(0);
  });
});
