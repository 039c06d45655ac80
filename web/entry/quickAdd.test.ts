// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createVeskStore } from '../store';
import type { VeskStore } from '../store';
import { buildQuickAddInput, resolveDue } from './quickAdd';

const NOW = new Date(2026, 2, 10, 10, 0);

function storeWith(names: string[]): VeskStore {
  const store = createVeskStore({ now: () => NOW.getTime() });
  for (const name of names) store.getState().addList(name);
  const old = store.getState().addList('Old');
  store.getState().deleteList(old.id);
  return store;
}

function listNamed(store: VeskStore, name: string) {
  return [...store.getState().lists.values()].find((l) => !l.deleted && l.name === name);
}

describe('resolveDue', () => {
  const def = { date: '2026-03-12', time: '08:00' };
  it.each<[string, Parameters<typeof resolveDue>, ReturnType<typeof resolveDue>]>([
    ['explicit day wins', [{ date: '2026-03-20', time: null }, true, def], { date: '2026-03-20', time: null }],
    ['no default keeps the parse', [null, false, null], null],
    ['time only lands on the default day', [{ date: '2026-03-10', time: '15:00' }, false, def], { date: '2026-03-12', time: '15:00' }],
    ['nothing parsed takes the default', [null, false, def], { date: '2026-03-12', time: '08:00' }],
  ])('%s', (_n, args, expected) => {
    expect(resolveDue(...args)).toEqual(expected);
  });
});

describe('buildQuickAddInput', () => {
  it('gives null for blank text', () => {
    expect(buildQuickAddInput(storeWith([]).getState(), '   ', { now: NOW })).toBeNull();
  });

  it('picks a live list ignoring case, else creates one unless told not to', () => {
    const store = storeWith(['Work']);
    const work = listNamed(store, 'Work')!;
    const opts = { now: NOW, defaultListId: 'inbox', defaultSectionId: 's1' };
    expect(buildQuickAddInput(store.getState(), 'Call ~work', opts)!.input).toMatchObject({ listId: work.id, sectionId: null });
    // A deleted list of that name does not count: a new one is made.
    const made = buildQuickAddInput(store.getState(), 'Call ~old', opts)!.input.listId;
    expect(listNamed(store, 'old')?.id).toBe(made);
    const before = store.getState().lists;
    expect(buildQuickAddInput(store.getState(), 'Call ~other', { ...opts, createLists: false })!.input).toMatchObject({
      listId: 'inbox',
      sectionId: 's1',
    });
    expect(store.getState().lists).toBe(before);
  });

  it('gives an input the store adds as typed', () => {
    const store = storeWith(['Errands']);
    const r = buildQuickAddInput(store.getState(), 'Buy milk ~err #shop tomorrow at 5pm !!', { now: NOW })!;
    const added = store.getState().addTask(r.input)!;
    expect(added).toMatchObject({
      title: 'Buy milk',
      listId: listNamed(store, 'Errands')!.id,
      tags: ['shop'],
      due: { date: '2026-03-11', time: '17:00' },
      priority: 2,
    });
  });

  it('fills the input from the parse and the defaults', () => {
    const r = buildQuickAddInput(storeWith([]).getState(), 'Write report estimate 30 min #Work tomorrow', {
      now: NOW,
      defaultTag: 'focus',
      defaultPriority: 2,
    })!;
    expect(r.input).toMatchObject({
      title: 'Write report',
      tags: ['work', 'focus'],
      due: { date: '2026-03-11', time: null },
      durationMinutes: 30,
      priority: 2,
      recurrence: null,
    });
    expect(r.parsed.estimateMinutes).toBe(30);
  });

  it('keeps the whole text as title when nothing remains', () => {
    expect(buildQuickAddInput(storeWith([]).getState(), 'tomorrow', { now: NOW })!.input.title).toBe('tomorrow');
  });

  it('omits the duration when no estimate was read', () => {
    expect(buildQuickAddInput(storeWith([]).getState(), 'Plain task', { now: NOW })!.input).not.toHaveProperty('durationMinutes');
  });
});
