import { describe, expect, it } from 'vitest';
import { uiStore } from '../shell';
import { store } from '../store';
import { dropOnQuadrant, quadrantOfTarget } from './matrixDrop';

const NOW = new Date(2026, 2, 4, 10, 0).getTime();

describe('dropping on a quadrant', () => {
  it('gives a low task without a date high priority and today in "Do first"; Undo restores both', () => {
    const task = store.getState().addTask({ title: 'Renew passport', priority: 1 })!;
    dropOnQuadrant(task.id, 'do', NOW);
    expect(store.getState().tasks.get(task.id)).toMatchObject({ priority: 3, due: { date: '2026-03-04', time: null } });
    expect(uiStore.getState().toast?.text).toBe('Moved to Do first');
    uiStore.getState().toast!.action!.run();
    expect(store.getState().tasks.get(task.id)).toMatchObject({ priority: 1, due: null });
  });

  it('changes nothing and says nothing on its own quadrant', () => {
    uiStore.getState().dismissToast();
    const task = store.getState().addTask({ title: 'Sort photos' })!;
    const before = store.getState().tasks.get(task.id);
    dropOnQuadrant(task.id, 'eliminate', NOW);
    expect(store.getState().tasks.get(task.id)).toBe(before);
    expect(uiStore.getState().toast).toBeNull();
  });

  it('reads a row under the pointer as the quadrant its task is in', () => {
    const task = store.getState().addTask({ title: 'Book flights', priority: 3, due: { date: '2026-03-20', time: null } })!;
    const tasks = store.getState().tasks;
    expect([quadrantOfTarget('delegate', tasks, NOW), quadrantOfTarget(`before:${task.id}`, tasks, NOW), quadrantOfTarget('area', tasks, NOW)]).toEqual(['delegate', 'schedule', null]);
  });
});
