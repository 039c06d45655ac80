import { beforeEach, expect, it } from 'vitest';
import { readListPrefs } from './listPrefs';

const COLLAPSED_KEY = 'quorvane.collapsedSections';
const DAY_BOARDS_KEY = 'quorvane.dayBoards.v1';

beforeEach(() => localStorage.clear());

it.each<[string, Record<string, string>, { collapsed: string[]; dayBoards: string[] }]>([
  ['nothing stored', {}, { collapsed: [], dayBoards: [] }],
  ['what was stored', { [COLLAPSED_KEY]: '["s1","today:list:inbox"]', [DAY_BOARDS_KEY]: '["upcoming"]' }, { collapsed: ['s1', 'today:list:inbox'], dayBoards: ['upcoming'] }],
  ['unreadable text', { [COLLAPSED_KEY]: '[s1', [DAY_BOARDS_KEY]: '{}' }, { collapsed: [], dayBoards: [] }],
  ['items of the wrong kind', { [COLLAPSED_KEY]: '["s1",3,null]', [DAY_BOARDS_KEY]: '["today","next3"]' }, { collapsed: ['s1'], dayBoards: ['next3'] }],
])('reads %s', (_, stored, prefs) => {
  for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
  expect(readListPrefs()).toEqual(prefs);
});
