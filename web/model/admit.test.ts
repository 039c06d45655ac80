// The gate of records from outside: whatever comes in, what passes can be drawn and saved again.
import { describe, expect, it } from 'vitest';
import { RECORD_CHARS_MAX, RECORD_DEPTH_MAX, admitRecord, recordFault } from './admit';
import { NOTES_MAX, TITLE_MAX } from './limits';
import type { Task } from './records';

/** A value nested `depth` objects deep, built without recursion. */
export function nested(depth: number): unknown {
  let value: unknown = 1;
  for (let i = 0; i < depth; i++) value = { a: value };
  return value;
}

/** Whether a value survives what a save does to it: a structured copy and a JSON text. */
function savable(value: unknown): boolean {
  try {
    structuredClone(value);
    JSON.stringify(value);
    return true;
  } catch {
    return false;
  }
}

describe('recordFault', () => {
  it.each([
    ['a flat record', { id: 'a', title: 'x' }, null],
    ['nested to the limit', nested(RECORD_DEPTH_MAX - 1), null],
    ['nested one beyond', nested(RECORD_DEPTH_MAX + 1), 'deep'],
    ['nested 60,000 deep', nested(60_000), 'deep'],
    ['a text over the size', { id: 'a', x: 'y'.repeat(RECORD_CHARS_MAX) }, 'large'],
    ['many small members', { id: 'a', x: Array.from({ length: RECORD_CHARS_MAX / 10 }, () => 123456) }, 'large'],
    ['a long array of nothing', { id: 'a', x: new Array(RECORD_CHARS_MAX + 1).fill(null) }, 'large'],
  ])('%s', (_, value, fault) => {
    expect(recordFault(value)).toBe(fault);
  });
});

describe('admitRecord for a task', () => {
  const admitted = (raw: unknown) => {
    const out = admitRecord('tasks', raw);
    return 'record' in out ? (out.record as Task) : out.fault;
  };

  it.each([
    ['not an object', 7, 'shape'],
    ['an array', [{ id: 'a' }], 'shape'],
    ['no id', { title: 'x' }, 'shape'],
    ['an unknown member nested 60,000 deep', { id: 'taskdeep0001', title: 'x', extra: nested(60_000) }, 'deep'],
    ['an unknown member of 1 MB', { id: 'taskhuge0001', title: 'x', extra: 'y'.repeat(1_000_000) }, 'large'],
  ])('%s is kept out', (_, raw, fault) => {
    expect(admitted(raw)).toBe(fault);
  });

  it.each([
    ['only an id', { id: 'taskbare0001' }, { title: '', notes: '', tags: [], subtasks: [], reminders: [], status: 'open', priority: 0, due: null, deadline: null, listId: null, deleted: false }],
    ['tags as text', { id: 'tasktags0001', title: 'x', tags: 'work' }, { tags: [] }],
    ['tags with a number among them', { id: 'tasktags0002', title: 'x', tags: ['work', 5] }, { tags: ['work'] }],
    ['a due as text', { id: 'taskdue00001', title: 'x', due: 'tomorrow' }, { due: null }],
    ['a due without a day', { id: 'taskdue00002', title: 'x', due: { time: '09:00' } }, { due: null }],
    ['a due without its time', { id: 'taskdue00003', title: 'x', due: { date: '2026-03-09' } }, { due: { date: '2026-03-09', time: null } }],
    ['a deadline as a number', { id: 'taskdl000001', title: 'x', deadline: 5 }, { deadline: null }],
    ['a title as a number', { id: 'tasktitle001', title: 42 }, { title: '' }],
    ['a title over its limit', { id: 'tasktitle002', title: 'x'.repeat(TITLE_MAX + 10) }, { title: 'x'.repeat(TITLE_MAX) }],
    ['notes over their limit', { id: 'tasknotes001', notes: 'n'.repeat(NOTES_MAX * 3) }, { notes: 'n'.repeat(NOTES_MAX) }],
    ['a broken subtask', { id: 'tasksub00001', subtasks: [{ id: 's1', title: 'ok', done: false }, 'x', { title: 'no id' }] }, { subtasks: [{ id: 's1', title: 'ok', done: false }] }],
    ['notes nested 60,000 deep', { id: 'taskdeep0002', notes: nested(60_000) }, { notes: '' }],
    ['a recurrence as text', { id: 'taskrec00001', recurrence: 'daily' }, { recurrence: null }],
    ['a status unknown', { id: 'taskstat0001', status: 'maybe', priority: 9 }, { status: 'open', priority: 0 }],
  ])('%s is brought to shape', (_, raw, shape) => {
    const out = admitted(raw);
    expect(out).toMatchObject(shape);
    expect(savable(out)).toBe(true);
  });

  it('leaves the record it was given as it came', () => {
    const raw = { id: 'taskorig0001', tags: 'work' };
    admitRecord('tasks', raw);
    expect(raw).toEqual({ id: 'taskorig0001', tags: 'work' });
  });
});

describe('admitRecord for the other kinds', () => {
  it.each([
    ['lists', { id: 'list00000001', name: 5, sections: 'x' }, { name: '', color: '', sortOrder: 0, archived: false }],
    ['tags', { id: 'tag000000001' }, { name: '', color: '' }],
    ['habits', { id: 'habit0000001', frequency: 'daily' }, { name: '', frequency: { type: 'daily' }, goal: 1 }],
    ['habitLogs', { id: 'log000000001', habitId: 'h', date: '2026-03-09', count: 'two' }, { count: 1, note: '' }],
    ['dayNotes', { id: 'day000000001', date: '2026-03-09', text: 't'.repeat(5_000) }, { text: 't'.repeat(1_000) }],
    ['goals', { id: 'goal00000001', title: null }, { title: '', notes: '' }],
  ] as const)('%s: missing and wrong members get their defaults', (kind, raw, shape) => {
    const out = admitRecord(kind, raw);
    expect('record' in out && out.record).toMatchObject({ ...shape, deleted: false, createdAt: 0, updatedAt: 0 });
    expect('record' in out && 'sections' in out.record).toBe(false);
  });
});
