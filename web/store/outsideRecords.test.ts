// Records that come in by sync or from a stored snapshot pass the same gate as restored ones.
import { describe, expect, it } from 'vitest';
import { createVeskStore } from './createVeskStore';
import { snapshotToData } from './snapshot';

const deep = (depth: number): unknown => {
  let value: unknown = 1;
  for (let i = 0; i < depth; i++) value = { a: value };
  return value;
};

const T0 = Date.UTC(2026, 2, 10, 12);

describe('a sync page with damaged records', () => {
  it('brings what it can to shape, leaves out and counts what it cannot, and saving still works', () => {
    const store = createVeskStore({ now: () => T0 });
    const refused = store.getState().applyServerChanges(
      {
        tasks: [
          { id: 'synctask0001', title: 'tags as text', tags: 'work', due: 'tomorrow', updatedAt: T0 },
          { id: 'synctask0002', title: 'no notes', updatedAt: T0 },
          { id: 'synctask0003', title: 'deep', extra: deep(60_000), updatedAt: T0 },
          { id: 'synctask0004', title: 'huge', extra: 'x'.repeat(1_000_000), updatedAt: T0 },
        ] as never,
      },
      5,
    );
    expect(refused).toBe(2);
    const { tasks, cursor } = store.getState();
    expect(cursor).toBe(5);
    expect([...tasks.keys()].sort()).toEqual(['synctask0001', 'synctask0002']);
    expect(tasks.get('synctask0001')).toMatchObject({ tags: [], due: null, notes: '' });
    expect(tasks.get('synctask0002')).toMatchObject({ notes: '', tags: [], subtasks: [] });
    const snapshot = store.getState().toSnapshot();
    expect(() => structuredClone(snapshot)).not.toThrow();
  });
});

describe('a stored snapshot with damaged records', () => {
  it('loads every record in the shape its readers expect', () => {
    const data = snapshotToData({
      tasks: [
        { id: 'loadtask0001', title: 'restored before the gate' },
        { id: 'loadtask0002', title: 7, tags: 'a', due: 'soon' },
      ],
      lists: [{ id: 'loadlist0001' }],
      tags: [],
      habits: [{ id: 'loadhabit001', frequency: null }],
    });
    expect(data.tasks.get('loadtask0001')).toMatchObject({ notes: '', tags: [], subtasks: [], status: 'open' });
    expect(data.tasks.get('loadtask0002')).toMatchObject({ title: '', tags: [], due: null });
    expect(data.lists.get('loadlist0001')).toMatchObject({ name: '', archived: false });
    expect(data.habits.get('loadhabit001')).toMatchObject({ frequency: { type: 'daily' } });
  });
});
