// @vitest-environment node
import { afterAll, describe, expect, it } from 'vitest';
import { LANGUAGE_PACKS } from './language';
import { EN_MESSAGES } from './locales/en';
import { setLocale, t } from './translate';
import type { PluralMessage, TranslationTable } from './types';

const COUNTS = [0, 1, 2, 5] as const;

afterAll(() => setLocale('en', EN_MESSAGES));

async function tableOf(tag: string): Promise<TranslationTable> {
  return tag === 'en' ? EN_MESSAGES : (await LANGUAGE_PACKS[tag]!()).default;
}

function countTexts(table: TranslationTable): [string, PluralMessage][] {
  return Object.entries(table).filter((entry): entry is [string, PluralMessage] => typeof entry[1] !== 'string');
}

/** Every placeholder of the message filled with a word, so that only "{count}" is a number. */
function fillers(message: PluralMessage): Record<string, string> {
  const names = Object.values(message).flatMap((text) => [...String(text).matchAll(/\{(\w+)\}/g)].map((m) => m[1] ?? ''));
  return Object.fromEntries(names.filter((name) => name !== 'count').map((name) => [name, `«${name}»`]));
}

function digits(text: string | undefined): string[] {
  return (text ?? '').replace(/\{\w+\}/g, '').match(/\d+/g) ?? [];
}

describe('count texts', () => {
  // The language's own rules say which form each number takes. A form it needs must be written; a
  // text that counts shows the number, except that a form only the number 1 takes may say it in
  // words ("every week"); and a form several numbers take ("one" is 0 and 1 in French) never
  // writes a number of its own ("1 entrée" for none).
  it.each(['en', ...Object.keys(LANGUAGE_PACKS)])('%s: every count text reads right for 0, 1, 2 and 5', async (tag) => {
    const table = await tableOf(tag);
    const rules = new Intl.PluralRules(tag);
    const shared = (form: string) => Array.from({ length: 11 }, (_, n) => rules.select(n)).filter((f) => f === form).length > 1;
    setLocale(tag, table);
    const problems = countTexts(table).flatMap(([key, message]) =>
      COUNTS.flatMap((count) => {
        const form = rules.select(count);
        if (count === 0 && message.zero !== undefined) return [];
        if ((form === 'one' || form === 'many') && message[form] === undefined) return [`${key} ${count}: no "${form}" form`];
        const text = t(key, { ...fillers(message), count });
        if (!message.other.includes('{count}') || text.includes(String(count))) return [];
        const ownNumber = digits(message[form as 'one']).some((d) => !digits(message.other).includes(d));
        if (form === 'one' && (!shared(form) || !ownNumber)) return [];
        return [`${key} ${count}: "${text}"`];
      }),
    );
    expect(problems).toEqual([]);
  });

  it.each<[string, Record<string, number>, readonly string[]]>([
    ['habits.lastTwelveWeeks', {}, ['Last 12 weeks · 0 completions', 'Last 12 weeks · 1 completion', 'Last 12 weeks · 2 completions', 'Last 12 weeks · 5 completions']],
    ['habits.monthDone', { monthDone: 0 }, ['0 of 0 days fully done', '0 of 1 day fully done', '0 of 2 days fully done', '0 of 5 days fully done']],
    ['detail.postponed', {}, ['Postponed 0 times.', 'Postponed 1 time.', 'Postponed 2 times.', 'Postponed 5 times.']],
    ['detail.onTime', { onTime: 1 }, ['Done on time 1 of the last 0 times', 'Done on time 1 of the last 1 time', 'Done on time 1 of the last 2 times', 'Done on time 1 of the last 5 times']],
    [
      'today.estimated',
      { estimated: 0 },
      ['0 of 0 open tasks today have an estimate', '0 of 1 open task today has an estimate', '0 of 2 open tasks today have an estimate', '0 of 5 open tasks today have an estimate'],
    ],
  ])('%s counts its own noun in English', (key, values, expected) => {
    setLocale('en', EN_MESSAGES);
    expect(COUNTS.map((count) => t(key, { ...values, count }))).toEqual(expected);
  });
});
