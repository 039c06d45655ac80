import { describe, expect, it, vi } from 'vitest';
import type { Task } from '../model';
import { createVeskStore, memoryPersistence, type VeskStore } from '../store';
import { watchAssignments } from './assignments';
import type { Member, SessionHooks } from './session';
import { createUiStore, type UiStore } from './uiStore';

const T0 = Date.UTC(2026, 2, 10, 12);

function setup(members: Record<string, Member> = {}): { data: VeskStore; ui: UiStore } {
  const data = createVeskStore({ now: () => T0 });
  const ui = createUiStore({ applyTheme: () => undefined, watchSystemScheme: () => () => undefined });
  const session = { userId: () => 'me', memberOf: (_share: string | null, id: string) => members[id] ?? null } as SessionHooks;
  watchAssignments(data, ui, () => session);
  return { data, ui };
}

/** Writes tasks as sync would: whole records, in one change. */
function arrive(data: VeskStore, ...tasks: Partial<Task>[]): void {
  const map = new Map(data.getState().tasks);
  for (const patch of tasks) {
    const base = map.get(patch.id!) ?? data.getState().addTask({ title: patch.title ?? 'x' })!;
    map.delete(base.id);
    map.set(patch.id!, { ...base, shareId: 'share1', ...patch } as Task);
  }
  data.setState({ tasks: map });
}

describe('assignment notices', () => {
  it.each<[string, Record<string, Member>, string]>([
    ['by name', { ann: { name: 'Ann', email: 'ann@example.com' } }, 'Ann assigned you “Buy milk”'],
    ['by e-mail without a name', { ann: { name: '', email: 'ann@example.com' } }, 'ann@example.com assigned you “Buy milk”'],
    ['as someone when the member is unknown', {}, 'Someone assigned you “Buy milk”'],
  ])('names the assigning member %s, with Open selecting the task', (_name, members, text) => {
    const { data, ui } = setup(members);
    arrive(data, { id: 'task0001', title: 'Buy milk', assigneeId: 'me', updatedBy: 'ann' });
    const toast = ui.getState().toast!;
    expect(toast.text).toBe(text);
    expect(toast.action!.label).toBe('Open');
    toast.action!.run();
    expect(ui.getState().selectedTaskId).toBe('task0001');
  });

  it.each<[string, Partial<Task>, Partial<Task>]>([
    ['assigned by the user', {}, { assigneeId: 'me', updatedBy: 'me' }],
    ['assigned to another member', {}, { assigneeId: 'bob', updatedBy: 'ann' }],
    ['already assigned before', { assigneeId: 'me', updatedBy: 'ann' }, { assigneeId: 'me', updatedBy: 'ann', title: 'edited' }],
    ['deleted', {}, { assigneeId: 'me', updatedBy: 'ann', deleted: true }],
  ])('says nothing for a task %s', (_name, before, after) => {
    const { data, ui } = setup();
    arrive(data, { id: 'task0001', ...before });
    ui.getState().dismissToast();
    arrive(data, { id: 'task0001', ...after });
    expect(ui.getState().toast).toBeNull();
  });

  it('names the last task of a change, and none that loading brings in', async () => {
    const { data, ui } = setup();
    arrive(data, { id: 'task0001', title: 'one', assigneeId: 'me', updatedBy: 'ann' }, { id: 'task0002', title: 'two', assigneeId: 'me', updatedBy: 'ann' });
    expect(ui.getState().toast!.text).toContain('“two”');

    const snapshot = data.getState().toSnapshot();
    const loading = createVeskStore({ now: () => T0, persistence: memoryPersistence(snapshot) });
    const fresh = createUiStore({ applyTheme: () => undefined, watchSystemScheme: () => () => undefined });
    watchAssignments(loading, fresh, () => ({ userId: () => 'me', memberOf: () => null }) as unknown as SessionHooks);
    // Loading runs in short turns: its end is waited for, not guessed.
    await vi.waitFor(() => expect(loading.getState().hydrated).toBe(true));
    expect(loading.getState().tasks.size).toBe(2);
    expect(fresh.getState().toast).toBeNull();
  });
});
