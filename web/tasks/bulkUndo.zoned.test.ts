// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List } from '../model';
import { createVeskStore, type VeskStore } from '../store';
import { applyBulkEdit, bulkComplete, bulkDelete, bulkMakeSubtasks, bulkMove, type BulkResult, type BulkStore } from './bulk';

// The Saturday before Berlin's clocks go forward; New York's moved two weeks before, Sydney's go back a week later.
const T0 = Date.UTC(2027, 2, 27, 12);
const SHARE = 'share0000000000000001';

interface Fixture {
  readonly store: VeskStore;
  readonly ids: readonly string[];
  readonly errands: string;
  readonly parent: string;
}

/**
 * A task of each shape an undo has lost before: a timed one with two reminders, postponed twice, in a
 * section; one on the someday shelf; one in a shared list with a comment (a move re-creates it);
 * a repeating one (completing rolls it forward); one already done.
 */
function fixture(): Fixture {
  const store = createVeskStore({ now: () => T0 });
  const s = () => store.getState();
  const shared: List = { id: SHARE, name: 'Family', color: '#3b82f6', icon: null, sortOrder: 1, archived: false, shareId: SHARE, createdAt: T0, updatedAt: T0, deleted: false };
  store.setState({ lists: new Map([[shared.id, shared]]) });
  s().setCurrentUserId('user1');
  s().setShareRoles({ [SHARE]: 'editor' });
  const home = s().addList('Home');
  const errands = s().addList('Errands');
  const section = s().addSection(home.id, 'Kitchen')!;
  const timed = s().addTask({ title: 'Dentist', listId: home.id, sectionId: section.id, due: { date: '2027-03-26', time: '09:00' }, reminders: [45, 5], tags: ['home'], priority: 2 })!;
  s().updateTask(timed.id, { postponeCount: 2 });
  const someday = s().addTask({ title: 'Learn the cello', durationMinutes: 30 })!;
  s().updateTask(someday.id, { someday: true });
  const family = s().addTask({ title: 'Buy milk', listId: SHARE, due: { date: '2027-03-29', time: null }, tags: ['home'] })!;
  s().addComment(family.id, 'Oat milk, please');
  const daily = s().addTask({ title: 'Water plants', due: { date: '2027-03-27', time: '08:00' }, recurrence: { freq: 'daily', interval: 1 } })!;
  const done = s().addTask({ title: 'Filed taxes' })!;
  s().completeTask(done.id);
  const parent = s().addTask({ title: 'Trip', notes: 'Plan it' })!;
  return { store, ids: [timed.id, someday.id, family.id, daily.id, done.id], errands: errands.id, parent: parent.id };
}

// What a person sees of the data: every record but the stamps that say when and by whom it was written.
function records(store: VeskStore): unknown {
  const s = store.getState();
  const strip = (rec: object) => {
    const { updatedAt: _at, updatedBy: _by, ...rest } = rec as Record<string, unknown>;
    return rest;
  };
  const live = <T extends { readonly id: string; readonly deleted?: boolean }>(m: ReadonlyMap<string, T>) =>
    [...m.values()]
      .filter((r) => !r.deleted)
      .map(strip)
      .sort((a, b) => String(a.id).localeCompare(String(b.id)));
  return { tasks: live(s.tasks), lists: live(s.lists), comments: live(s.comments), focusSessions: live(s.focusSessions), settings: live(s.settings) };
}

type Action = (store: () => BulkStore, f: Fixture) => BulkResult;

describe('undo of a bulk action gives every record back whole', () => {
  it.each<[string, Action, number]>([
    ['a date on the day the clocks change', (s, f) => applyBulkEdit(s, f.ids, { kind: 'date', date: '2027-03-28' }), 5],
    ['a date a week on', (s, f) => applyBulkEdit(s, f.ids, { kind: 'date', date: '2027-04-04' }), 5],
    ['no date', (s, f) => applyBulkEdit(s, f.ids, { kind: 'date', date: null }), 3],
    ['a priority', (s, f) => applyBulkEdit(s, f.ids, { kind: 'priority', priority: 3 }), 5],
    ['an estimate', (s, f) => applyBulkEdit(s, f.ids, { kind: 'estimate', minutes: 90 }), 5],
    ['a tag added', (s, f) => applyBulkEdit(s, f.ids, { kind: 'addTag', tag: 'sprint' }), 5],
    ['a tag removed', (s, f) => applyBulkEdit(s, f.ids, { kind: 'removeTag', tag: 'home' }), 2],
    ['completing', (s, f) => bulkComplete(s, f.ids), 4],
    ['deleting', (s, f) => bulkDelete(s, f.ids), 5],
    ['a move to another list', (s, f) => bulkMove(s, f.ids, f.errands), 5],
    ['a move to the Inbox', (s, f) => bulkMove(s, f.ids, null), 2],
    ['putting them under a parent', (s, f) => bulkMakeSubtasks(s, f.ids, f.parent), 5],
  ])('%s', (_name, action, changed) => {
    const f = fixture();
    const before = records(f.store);
    const result = action(() => f.store.getState(), f);
    expect(result.count).toBe(changed);
    expect(records(f.store)).not.toEqual(before);
    result.undo();
    expect(records(f.store)).toEqual(before);
  });
});
