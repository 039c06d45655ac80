import { describe, expect, it } from 'vitest';
import { buildQuickAddInput, resolveDue } from './quickAdd';
import type { QuickAddStore } from './quickAdd';

const NOW = new Date(2026, 2, 10, 10, 0);

function fakeStore(names: string[]): QuickAddStore & { added: string[] } {
  const lists = new Map(names.map((name, i) => [`l${i}`, { id: `l${i}`, name, deleted: false }]));
  lists.set('gone', { id: 'gone', name: 'Old', deleted: true });
  const added: string[] = [];
  return {
    lists,
    added,
    addList(name: string) {
      added.push(name);
      return { id: `new-${name}` };
    },
  };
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
    expect(buildQuickAddInput(fakeStore([]), '   ', { now: NOW })).toBeNull();
  });

  it('picks a live list ignoring case, else creates one unless told not to', () => {
    const store = fakeStore(['Work']);
    const opts = { now: NOW, defaultListId: 'inbox', defaultSectionId: 's1' };
    expect(buildQuickAddInput(store, 'Call ~work', opts)!.input).toMatchObject({ listId: 'l0', sectionId: null });
    expect(buildQuickAddInput(store, 'Call ~old', opts)!.input.listId).toBe('new-old');
    expect(store.added).toEqual(['old']);
    expect(buildQuickAddInput(store, 'Call ~other', { ...opts, createLists: false })!.input).toMatchObject({
      listId: 'inbox',
      sectionId: 's1',
    });
  });

  it('fills the input from the parse and the defaults', () => {
    const r = buildQuickAddInput(fakeStore([]), 'Write report estimate 30 min #Work tomorrow', {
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
    expect(buildQuickAddInput(fakeStore([]), 'tomorrow', { now: NOW })!.input.title).toBe('tomorrow');
  });

  it('omits the duration when no estimate was read', () => {
    expect(buildQuickAddInput(fakeStore([]), 'Plain task', { now: NOW })!.input).not.toHaveProperty('durationMinutes');
  });
});
