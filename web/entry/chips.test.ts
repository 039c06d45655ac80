// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { View } from '../model';
import { applySuggestion, chipsOf, dueOnAdd, hiddenFromView, keepingAsText, suggestionsFor, tokenAt } from './chips';
import { parseTaskInput } from './parseTaskInput';

const NOW = new Date(2026, 2, 10, 10, 0).getTime(); // a Tuesday
const LISTS = [
  { id: 'l1', name: 'Summer trip', color: '#f00' },
  { id: 'l2', name: 'Work', color: '#0f0' },
  { id: 'l3', name: 'Homework', color: '#00f' },
];
const SOURCE = { tagNames: ['work', 'world', 'family'], lists: LISTS };

function at(text: string) {
  return tokenAt(text, text.length);
}

describe('the token under the caret', () => {
  it.each<[string, ReturnType<typeof tokenAt>]>([
    ['buy #wo', { kind: 'tag', start: 4, partial: 'wo' }],
    ['#', { kind: 'tag', start: 0, partial: '' }],
    ['mail a#b', null],
    ['go ~Sum', { kind: 'list', start: 3, partial: 'Sum' }],
    ['go ~"Summer tr', { kind: 'list', start: 3, partial: 'Summer tr' }],
    ['go !hi', { kind: 'priority', start: 3, partial: 'hi' }],
    ['go ！hi', { kind: 'priority', start: 3, partial: 'hi' }],
    ['#work done', null],
    ['plain words', null],
  ])('%s', (text, expected) => {
    expect(at(text)).toEqual(expected);
  });

  it('looks only at the text before the caret', () => {
    expect(tokenAt('#wo and more', 3)).toEqual({ kind: 'tag', start: 0, partial: 'wo' });
  });
});

describe('suggestions', () => {
  const labels = (text: string) => suggestionsFor(at(text)!, SOURCE).map((s) => [s.key, s.insert]);

  it.each<[string, string[][]]>([
    [
      '#wo',
      [
        ['#work', '#work'],
        ['#world', '#world'],
        ['#new', '#wo'],
      ],
    ],
    ['#work', [['#work', '#work']]],
    ['~Sum', [['~l1', '~"Summer trip"']]],
    [
      '~wor',
      [
        ['~l2', '~Work'],
        ['~l3', '~Homework'],
      ],
    ],
    ['~Zz', [['~new', '~Zz']]],
    ['~"Big plans', [['~new', '~"Big plans"']]],
    [
      '!',
      [
        ['!high', '!high'],
        ['!medium', '!medium'],
        ['!low', '!low'],
      ],
    ],
    ['!m', [['!medium', '!medium']]],
    ['!x', []],
  ])('%s', (text, expected) => {
    expect(labels(text)).toEqual(expected);
  });

  it('lists those that start with the partial before those that only contain it, at most six', () => {
    const many = Array.from({ length: 9 }, (_, i) => ({ id: `m${i}`, name: i % 2 ? `Xa${i}` : `Ax${i}`, color: '' }));
    const shown = suggestionsFor(at('~a')!, { tagNames: [], lists: many }).map((s) => s.label);
    expect(shown).toEqual(['Ax0', 'Ax2', 'Ax4', 'Ax6', 'Ax8', 'Xa1']);
  });

  it('a pick replaces the token with the insert and one space, caret after it', () => {
    const text = 'Plan #wo later';
    const token = tokenAt(text, 8)!;
    expect(applySuggestion(text, 8, token, '#work')).toEqual({ text: 'Plan #work  later', caret: 11 });
  });
});

describe('chips', () => {
  const parse = (text: string, keepAsText: string[] = []) => parseTaskInput(text, { now: NOW, knownLists: LISTS.map((l) => l.name), keepAsText, estimates: true });

  it('show each piece the parser read, and nothing for a bare title', () => {
    const parsed = parse('Call mum tomorrow at 5pm #family !high ~Work');
    const chips = chipsOf(parsed, parsed.recurrence, LISTS, NOW);
    expect(chips.map((c) => c.kind)).toEqual(['title', 'due', 'list', 'tag', 'priority']);
    expect(chips[0]!.text).toBe('Call mum');
    expect(chips.find((c) => c.kind === 'tag')!.text).toBe('#family');
    expect(chips.find((c) => c.kind === 'priority')!.text).toBe('High');
    expect(chipsOf(parse('Just a title'), null, LISTS, NOW)).toEqual([]);
  });

  it('name a list that does not exist yet as new, and an empty title as untitled', () => {
    const chips = chipsOf(parse('~Garden #x'), null, LISTS, NOW);
    expect(chips[0]).toMatchObject({ kind: 'title', untitled: true });
    expect(chips.find((c) => c.kind === 'list')!.text).toBe('Garden (new)');
  });

  it('only dates and deadlines can be kept as text; undoing leaves the words in the title', () => {
    const parsed = parse('Meet Friday by monday');
    const chips = chipsOf(parsed, null, LISTS, NOW);
    expect(chips.filter((c) => c.undo).map((c) => c.undo)).toEqual(['date', 'deadline']);
    const keep = keepingAsText([], parsed, 'date');
    const again = parse('Meet Friday by monday', keep);
    expect(again.title).toBe('Meet Friday');
    expect(again.due).toBeNull();
    expect(again.deadline).not.toBeNull();
    expect(keepingAsText(keep, parsed, 'date')).toEqual(keep);
  });
});

describe('where an added task lands', () => {
  const smart = (id: 'today' | 'tomorrow' | 'inbox' | 'all'): View => ({ kind: 'smart', id });
  const daily = { freq: 'daily' as const, interval: 1 };

  it.each<[string, Parameters<typeof dueOnAdd>, string | null]>([
    ['the typed due wins', [{ date: '2026-03-20', time: null }, smart('tomorrow'), null, NOW], '2026-03-20'],
    ['the tomorrow view gives tomorrow', [null, smart('tomorrow'), null, NOW], '2026-03-11'],
    ['a repeat with no day starts today', [null, smart('all'), daily, NOW], '2026-03-10'],
    ['nothing else gives no due', [null, { kind: 'list', id: 'l1' }, null, NOW], null],
  ])('%s', (_n, args, day) => {
    expect(dueOnAdd(...args)?.date ?? null).toBe(day);
  });

  it.each<[View, string | null, string | null, boolean]>([
    [smart('today'), null, null, true],
    [smart('today'), '2026-03-10', null, false],
    [smart('today'), '2026-03-09', null, false],
    [smart('today'), '2026-03-12', null, true],
    [smart('tomorrow'), '2026-03-11', null, false],
    [smart('tomorrow'), '2026-03-10', null, true],
    [smart('inbox'), null, 'l1', true],
    [smart('inbox'), null, null, false],
    [{ kind: 'list', id: 'l1' }, null, 'l2', false],
  ])('in %j a task due %s in list %s is hidden: %s', (view, day, listId, hidden) => {
    expect(hiddenFromView(view, { due: day ? { date: day, time: null } : null, listId }, NOW)).toBe(hidden);
  });
});
