// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderToStaticMarkup } from 'react-dom/server';
import { createElement } from 'react';
import { EN_MESSAGES } from './locales/en';
import { builtInPlural } from './plural';
import { RichMessage } from './RichMessage';
import { lazily } from './lazily';
import { formatNumber, getLocale, onLocaleChange, setLocale, t, tParts } from './translate';
import type { MessageValues, TranslationTable } from './types';

const FIXTURE: TranslationTable = {
  'test.aim': 'Aim for {target} {unit}',
  'test.unitFirst': '{unit} left of {target}',
  'test.narrow': '5\u202F{unit} and 7\u00A0{unit}',
  'test.hint': 'Every {n} {hintUnit}, {unit}',
  'test.title': 'Done: {title} ({count})',
  'test.twice': '{name} and {name}',
  'test.forms': { zero: 'none', one: 'one {count}', many: 'many {count}', other: 'other {count}' },
  'test.noZero': { one: 'one', many: 'many', other: 'other' },
  'test.link': 'Read {link} now',
  'test.edges': '{a}{b} between {c}',
};

afterEach(() => setLocale('en', EN_MESSAGES));

describe('t', () => {
  it.each<[string, string, MessageValues | undefined, string]>([
    ['English text', 'common.add', undefined, 'Add'],
    ['unknown key', 'nothing.here', { count: 1 }, ''],
    ['plural, count 1', 'news.unread', { count: 1 }, '1 new'],
    ['plural, no values keeps the placeholder', 'news.unread', undefined, '{count} new'],
    ['empty unit drops it and its space', 'test.aim', { target: 5, unit: '' }, 'Aim for 5'],
    ['unit filled', 'test.aim', { target: 5, unit: 'km' }, 'Aim for 5 km'],
    ['unit missing stays', 'test.aim', { target: 5 }, 'Aim for 5 {unit}'],
    ['empty unit at the start', 'test.unitFirst', { unit: '', target: 3 }, 'left of 3'],
    ['empty unit after no-break spaces', 'test.narrow', { unit: '' }, '5 and 7'],
    ['empty hint unit, unit kept', 'test.hint', { n: 2, hintUnit: '', unit: 'days' }, 'Every 2, days'],
    ['zero is written', 'test.aim', { target: 0, unit: 'km' }, 'Aim for 0 km'],
    ['undefined value leaves its placeholder', 'test.aim', { target: undefined, unit: 'km' }, 'Aim for {target} km'],
    ['values are not expanded again', 'test.title', { title: 'Call {count} people', count: 2 }, 'Done: Call {count} people (2)'],
    ['one value, two places', 'test.twice', { name: 'Ada' }, 'Ada and Ada'],
    ['zero form wins at 0', 'test.forms', { count: 0 }, 'none'],
    ['no count chooses as 0', 'test.forms', {}, 'none'],
    ['English has no "many"', 'test.forms', { count: 1_000_000 }, 'other 1000000'],
    ['count given as text', 'test.forms', { count: '1' }, 'one 1'],
    ['without a zero form, 0 is "other" in English', 'test.noZero', { count: 0 }, 'other'],
  ])('%s', (_name, key, values, expected) => {
    setLocale('en', { ...EN_MESSAGES, ...FIXTURE });
    expect(t(key, values)).toBe(expected);
  });

  it('falls back to English key by key and chooses forms by the active language', () => {
    setLocale('fr', { 'test.noZero': { one: 'un', many: 'beaucoup', other: 'autre' } });
    expect(t('common.undo')).toBe('Undo');
    expect(t('test.aim')).toBe('');
    setLocale('fr', { ...FIXTURE, 'test.noZero': { one: 'un', many: 'beaucoup', other: 'autre' } });
    expect([0, 1, 1.5, 2, 1_000_000].map((count) => t('test.noZero', { count }))).toEqual(['un', 'un', 'un', 'autre', 'beaucoup']);
    expect(t('test.noZero')).toBe('un');
    setLocale('de', { 'test.noZero': { one: 'eins', other: 'andere' } });
    expect(t('test.noZero', { count: 1_000_000 })).toBe('andere');
  });
});

describe('builtInPlural', () => {
  it.each<[string, number, string]>([
    ['es', 1_000_000, 'many'],
    ['fr', 1_000_000, 'many'],
    ['pt-BR', 1_000_000, 'many'],
    ['it', 3_000_000, 'many'],
    ['de', 1_000_000, 'other'],
    ['ja', 1, 'other'],
    ['ja', 1_000_000, 'other'],
    ['ko', 1, 'other'],
    ['vi', 1, 'other'],
    ['zh_TW', 1, 'other'],
    ['fr', 0, 'one'],
    ['fr', 1.5, 'one'],
    ['fr', -1, 'one'],
    ['fr', 2, 'other'],
    ['fr', 1_500_000, 'other'],
    ['FR-ca', 1, 'one'],
    ['pt', 0, 'one'],
    ['pt-PT', 0, 'other'],
    ['pt_PT', 1, 'one'],
    ['pt-PT', 2_000_000, 'many'],
    ['es', 0, 'other'],
    ['es', 1, 'one'],
    ['es', 1.5, 'other'],
    ['es', 1_000_000.5, 'other'],
    ['de', 1, 'one'],
    ['de', 0, 'other'],
    ['nl', 1.5, 'other'],
    ['xx', 1, 'one'],
  ])('%s with %d gives %s', (tag, n, expected) => {
    expect(builtInPlural(tag)(n)).toBe(expected);
  });
});

describe('tParts', () => {
  const link = createElement('a', { href: '#' }, 'the guide');

  it.each<[string, string, Record<string, unknown>, unknown[]]>([
    ['element between words', 'test.link', { link }, ['Read ', link, ' now']],
    ['no empty pieces at the edges', 'test.edges', { a: 1, b: 2, c: 3 }, [1, 2, ' between ', 3]],
    ['a present but undefined value still cuts', 'test.edges', { a: undefined }, [undefined, '{b} between {c}']],
    ['placeholders without a key stay in the text', 'test.aim', { target: 5 }, ['Aim for ', 5, ' {unit}']],
    ['no unit rule', 'test.aim', { target: 5, unit: '' }, ['Aim for ', 5, ' ', '']],
    ['count as text does not choose the form', 'test.forms', { count: '1' }, ['none']],
    ['count as a number chooses the form', 'test.forms', { count: 1 }, ['one ', 1]],
    ['unknown key', 'nothing.here', { a: 1 }, []],
  ])('%s', (_name, key, values, expected) => {
    setLocale('en', { ...EN_MESSAGES, ...FIXTURE });
    expect(tParts(key, values)).toEqual(expected);
  });

  it('RichMessage renders the pieces in order', () => {
    setLocale('en', { ...EN_MESSAGES, ...FIXTURE });
    const html = renderToStaticMarkup(createElement(RichMessage, { k: 'test.link', values: { link } }));
    expect(html).toBe('Read <a href="#">the guide</a> now');
  });
});

describe('lazily', () => {
  it('rebuilds a list on the first read after a switch', () => {
    const build = vi.fn(() => [t('common.add'), t('common.undo')]);
    const labels = lazily(build);
    expect(Array.isArray(labels)).toBe(true);
    expect(labels.map((s) => s.toUpperCase())).toEqual(['ADD', 'UNDO']);
    expect(labels.length).toBe(2);
    expect(build).toHaveBeenCalledTimes(1);
    setLocale('de', { 'common.add': 'Hinzufügen' });
    expect([...labels]).toEqual(['Hinzufügen', 'Undo']);
    expect(labels.includes('Hinzufügen')).toBe(true);
    expect(Object.keys(labels)).toEqual(['0', '1']);
    expect(build).toHaveBeenCalledTimes(2);
  });

  it('rebuilds a plain object on reads, membership and enumeration', () => {
    const labels = lazily(() => ({ add: t('common.add') }) as Record<string, string>);
    expect(labels.add).toBe('Add');
    setLocale('de', { 'common.add': 'Hinzufügen' });
    expect(Object.entries(labels)).toEqual([['add', 'Hinzufügen']]);
    setLocale('en', EN_MESSAGES);
    expect('add' in labels).toBe(true);
    expect(JSON.stringify(labels)).toBe('{"add":"Add"}');
    expect(Object.getOwnPropertyDescriptor(labels, 'add')?.value).toBe('Add');
  });

  it('copes with frozen values', () => {
    const list = lazily(() => Object.freeze(['a', 'b']));
    expect(Object.keys(list)).toEqual(['0', '1']);
    expect(list.slice(1)).toEqual(['b']);
  });
});

describe('locale state', () => {
  it('setLocale sets the language and calls the listeners', () => {
    const heard: string[] = [];
    const stop = onLocaleChange(() => heard.push(getLocale()));
    setLocale('ja', {});
    stop();
    setLocale('en', EN_MESSAGES);
    expect(heard).toEqual(['ja']);
    expect(getLocale()).toBe('en');
  });

  it.each<[string, number, string]>([
    ['en', 1234567.5, '1,234,567.5'],
    ['de', 1234567.5, '1.234.567,5'],
    ['zz', 1234.5, '1234.5'],
    ['not_a tag', 1234.5, '1234.5'],
  ])('formatNumber in %s', (tag, n, expected) => {
    setLocale(tag, {});
    expect(formatNumber(n)).toBe(expected);
  });
});
