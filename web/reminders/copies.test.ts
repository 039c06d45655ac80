import { describe, expect, it } from 'vitest';
import { defaultSettings, type List, type Settings, type Task } from '../model';
import { fnvPair, reminderCopies, type CopyCipher, type ReminderCopy } from './copies';
import { task } from './testHarness';

const NOW = Date.parse('2026-03-12T08:00:00Z');

// Seals by wrapping, so the test sees exactly what was sealed; shared scopes give a key version.
function cipher(kv?: number): CopyCipher & { sealed: ReminderCopy[] } {
  const sealed: ReminderCopy[] = [];
  return {
    sealed,
    encryptEntity: (kind, entity) => {
      sealed.push(entity);
      return { enc: { kind, id: entity.id }, ...(kv === undefined ? {} : { kv }) };
    },
  };
}

function context(tasks: readonly Task[], lists: readonly List[] = [], settings: Partial<Settings> = {}) {
  return {
    now: NOW,
    tasks: new Map(tasks.map((t) => [t.id, t])),
    lists: new Map(lists.map((l) => [l.id, l])),
    settings: { ...defaultSettings(0), ...settings },
  };
}

describe('fnvPair', () => {
  it.each([
    ['a', 'e40c292c12deab17'],
    ['copy:t1:0:2026-03-12T10:00', '644e75ee47dccfc7'],
    ['ü€', 'a44d0435e8203eb4'],
  ])('%s', (text, pair) => expect(fnvPair(text)).toBe(pair));
});

describe('reminderCopies', () => {
  const timed = task({
    due: { date: '2026-03-12', time: '10:00' },
    reminders: [15, 0],
    keepReminding: true,
    sessions: [{ id: 'sa', date: '2026-03-13', time: '14:00', minutes: 45 }],
  });

  it('copies the coming first rings of a task, with texts for another device, sealed under their kind', () => {
    const c = cipher();
    const out = reminderCopies([timed], context([timed], [], { awayPeriods: [] }), c);
    expect(c.sealed.map(({ m, s, c: chain, title, body }) => ({ m, s, chain, title, body }))).toEqual([
      { m: 15, s: undefined, chain: 'task00000001:15:2026-03-12T10:00', title: 'Call Ada', body: 'Today 10:00 AM · 15 minutes before' },
      { m: 0, s: undefined, chain: 'task00000001:0:2026-03-12T10:00', title: 'Call Ada', body: 'Today 10:00 AM' },
      { m: 15, s: 'sa', chain: 'task00000001:15:ssa:2026-03-13T14:00', title: 'Call Ada', body: 'Work session Mar 13 · 2:00–2:45 pm' },
      { m: 10, s: 'sa', chain: 'task00000001:10:ssa:2026-03-13T14:00', title: 'Call Ada', body: 'Work session Mar 13 · 2:00–2:45 pm' },
      { m: 0, s: 'sa', chain: 'task00000001:0:ssa:2026-03-13T14:00', title: 'Call Ada', body: 'Work session Mar 13 · 2:00–2:45 pm' },
    ]);
    const first = c.sealed[0]!;
    expect(first).toMatchObject({ id: fnvPair(`copy:${first.c}`), updatedAt: 0, deleted: false, t: timed.id, at: Date.parse('2026-03-12T09:45:00Z') });
    expect(out.get(timed.id)![0]).toEqual({ k: first.id, at: first.at, enc: { kind: 'reminderCopies', id: first.id } });
  });

  it('adds the key version of a shared scope to the sealed object', () => {
    const out = reminderCopies([timed], context([timed]), cipher(3));
    expect(out.get(timed.id)![0]!.enc).toMatchObject({ kv: 3 });
  });

  it.each<[string, Partial<Task>, Partial<Settings>, number]>([
    ['reminders off on every device', {}, { remindersEnabled: false }, 0],
    ['reminders off, but a shared list', { shareId: 'share0000001' }, { remindersEnabled: false }, 5],
    ['all rings past', { due: { date: '2026-03-11', time: '10:00' }, sessions: [] }, {}, 0],
    ['done', { status: 'done' }, {}, 0],
    ['away on every ring day', {}, { awayPeriods: [{ id: 'a', from: '2026-03-12', to: '2026-03-13', moved: false, createdAt: 0 }] }, 0],
    ['away, but a shared list ignores it', { shareId: 'share0000001' }, { awayPeriods: [{ id: 'a', from: '2026-03-12', to: '2026-03-13', moved: false, createdAt: 0 }] }, 5],
  ])('%s', (_name, fields, settings, count) => {
    const t = { ...timed, ...fields };
    expect(reminderCopies([t], context([t], [], settings), cipher()).get(t.id)).toHaveLength(count);
  });

  it('gives no copies to a task that waits, and at most 20 to any task', () => {
    const blocker = task({ id: 'blocker00001', due: null, reminders: [] });
    const waiting = { ...timed, id: 'waiting00001', afterId: blocker.id };
    const many = task({
      id: 'many00000001',
      due: null,
      reminders: [],
      sessions: Array.from({ length: 15 }, (_, i) => ({ id: `s${i}`, date: '2026-03-20', time: `${String(i + 8).padStart(2, '0')}:00`, minutes: 30 })),
    });
    const out = reminderCopies([waiting, many], context([blocker, waiting, many]), cipher());
    expect(out.get(waiting.id)).toEqual([]);
    expect(out.get(many.id)).toHaveLength(15);
    const more = { ...many, reminders: [30] };
    expect(reminderCopies([more], context([more]), cipher()).get(more.id)).toHaveLength(20);
  });

  it('keeps the title out of copies of a locked list that hides names', () => {
    const list = { id: 'list00000001', name: 'P', color: 'red', icon: null, sortOrder: 1, archived: false, createdAt: 1, updatedAt: 1, deleted: false, lock: { kind: 'app' } } as List;
    const t = { ...timed, listId: list.id };
    const c = cipher();
    reminderCopies([t], context([t], [list]), c);
    expect(new Set(c.sealed.map((s) => `${s.title}|${s.body}`))).toEqual(new Set(['Reminder|Something is due. Open Quorvane to see it.']));
  });
});
