// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List, Settings } from '../model';
import { startScreenChoices, startScreenPatch } from './generalRules';
import { mailtoUrl, platformWord } from './helpLinks';

const list = (id: string, name: string, extra: Partial<List> = {}): List =>
  ({ id, name, color: '', icon: null, sortOrder: 0, archived: false, createdAt: 0, updatedAt: 0, deleted: false, ...extra }) as List;
const LISTS = [
  list('l1', 'Zebra'),
  list('l2', 'apple'),
  list('l3', 'Archive', { archived: true }),
  list('l4', 'Locked', { lock: {} as List['lock'] }),
  list('l5', 'Dreams', { bucket: true }),
  list('l6', 'Gone', { deleted: true }),
];
const compare = new Intl.Collator('en').compare;
const choices = (startScreen: Settings['startScreen'], startListId: string | null = null) => startScreenChoices({ startScreen, startListId }, LISTS, compare);

describe('start-screen choices', () => {
  it('offers the start screens but "list", and "lists" only while chosen', () => {
    expect(choices('today').screens.map((c) => c.value)).toEqual(['last', 'today', 'tomorrow', 'inbox', 'next3', 'upcoming', 'all', 'schedule', 'habits', 'matrix']);
    expect(choices('lists').screens.map((c) => c.value)).toContain('lists');
    expect(choices('today').screens.find((c) => c.value === 'upcoming')?.label).toBe('Next 7 days');
  });

  it('offers only lists that can open at start, sorted by name in the language', () => {
    expect(choices('today').lists).toEqual([
      { value: 'list:l2', label: 'apple' },
      { value: 'list:l1', label: 'Zebra' },
    ]);
  });

  it.each<[string, string | null, boolean]>([
    ['l1', 'list:l1', false],
    ['l3', 'list:l3', true],
    ['l4', 'list:l4', true],
    ['l5', 'list:l5', true],
    ['l6', 'list:l6', true],
    ['missing', 'list:missing', true],
  ])('a start list %s: value %s, gone %s', (id, value, gone) => {
    const c = choices('list', id);
    expect([c.value, c.gone]).toEqual([value, gone]);
    // A list that is gone stays selectable under the label of "a list", so the drop-down shows it.
    expect(c.screens.some((s) => s.value === value && s.label === 'A list')).toBe(gone);
  });

  it.each<[string, Partial<Settings>]>([
    ['list:l1', { startScreen: 'list', startListId: 'l1' }],
    ['habits', { startScreen: 'habits' }],
  ])('choosing %s stores %j', (value, patch) => {
    expect(startScreenPatch(value)).toEqual(patch);
  });
});

describe('mail links', () => {
  it('percent-encodes the subject and body, so no text adds a header', () => {
    expect(mailtoUrl('hello@quorvane.app', 'Idea & more (linux, 1.2)', 'Line?\n\ncc=x@y&bcc=z')).toBe(
      'mailto:hello@quorvane.app?subject=Idea%20%26%20more%20(linux%2C%201.2)&body=Line%3F%0A%0Acc%3Dx%40y%26bcc%3Dz',
    );
    expect(mailtoUrl('hello@quorvane.app', 'Quorvane 1.2 on web')).toBe('mailto:hello@quorvane.app?subject=Quorvane%201.2%20on%20web');
  });

  it('names the platform "linux" inside the shell on Linux, else "web"', () => {
    expect([platformWord(true), platformWord(false)]).toEqual(['linux', 'web']);
  });
});
