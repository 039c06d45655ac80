import { describe, expect, it } from 'vitest';
import { accessOf, accessSummary, changedAccess, NEW_AGENT_ACCESS, offeredEntries, type AccessChange, type AgentAccessChoice } from './accessForm';
import { agent, list } from './testFixture';

const LISTS = new Map([
  ['home', list('home', 'Home', 1)],
  ['work', list('work', 'Work', 2)],
  ['gone', list('gone', 'Gone', 3, { deleted: true })],
  ['old', list('old', 'Old', 4, { archived: true })],
]);

describe('the access summary', () => {
  it.each<[string, object, string, number | undefined]>([
    ['read only, all', { readOnly: true, canDelete: true, lists: null }, 'agents.summaryReadAll', undefined],
    ['read only, some', { readOnly: true, lists: ['inbox', 'home'] }, 'agents.summaryReadSome', 2],
    ['change, all', { canDelete: false, lists: null }, 'agents.summaryChangeAll', undefined],
    ['change, one left of two', { canDelete: false, lists: ['home', 'gone'] }, 'agents.summaryChangeSome', 1],
    ['delete, all', { canDelete: true, lists: null }, 'agents.summaryDeleteAll', undefined],
    ['delete, none left', { canDelete: true, lists: ['gone', 'nowhere'] }, 'agents.summaryDeleteSome', 0],
    ['an archived list still counts', { canDelete: true, lists: ['old'] }, 'agents.summaryDeleteSome', 1],
  ])('%s', (_name, record, key, count) => {
    expect(accessSummary(agent('a', record), LISTS)).toEqual(count === undefined ? { key } : { key, count });
  });
});

describe('the access editor', () => {
  const some: AgentAccessChoice = { readOnly: false, canDelete: true, canReadJournal: false, lists: ['home'] };
  it.each<[string, AgentAccessChoice, AccessChange, AgentAccessChoice]>([
    ['read only clears the delete right', { ...NEW_AGENT_ACCESS, canDelete: true }, { kind: 'readOnly', on: true }, { ...NEW_AGENT_ACCESS, readOnly: true }],
    ['no delete right while read only', { ...NEW_AGENT_ACCESS, readOnly: true }, { kind: 'canDelete', on: true }, { ...NEW_AGENT_ACCESS, readOnly: true }],
    ['chosen lists start empty and clear the journal', { ...NEW_AGENT_ACCESS, canReadJournal: true }, { kind: 'allLists', all: false }, { ...NEW_AGENT_ACCESS, lists: [] }],
    ['all lists again', some, { kind: 'allLists', all: true }, { ...some, lists: null }],
    ['no journal with chosen lists', some, { kind: 'canReadJournal', on: true }, some],
    ['journal with all lists', NEW_AGENT_ACCESS, { kind: 'canReadJournal', on: true }, { ...NEW_AGENT_ACCESS, canReadJournal: true }],
    ['ticking the inbox', some, { kind: 'entry', id: 'inbox', on: true }, { ...some, lists: ['home', 'inbox'] }],
    ['unticking a list', some, { kind: 'entry', id: 'home', on: false }, { ...some, lists: [] }],
  ])('%s', (_name, access, change, expected) => {
    expect(changedAccess(access, change)).toEqual(expected);
  });

  it('offers the inbox, then live lists that are not archived, in order', () => {
    expect(offeredEntries(LISTS)).toEqual([
      { id: 'inbox', name: null },
      { id: 'home', name: 'Home' },
      { id: 'work', name: 'Work' },
    ]);
  });

  it("starts from an agent's record with its chosen lists that still exist, its rights reduced", () => {
    expect(accessOf(agent('a', { readOnly: true, canDelete: true, canReadJournal: true, lists: ['gone', 'inbox', 'work'] }), LISTS)).toEqual({
      readOnly: true,
      canDelete: false,
      canReadJournal: false,
      lists: ['inbox', 'work'],
    });
  });
});
