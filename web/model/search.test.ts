// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { seededRandom } from '../../tests/kit/random';
import { addDays } from './days';
import type { Task } from './records';
import { searchMatcher } from './search';
import { fixedNow, stateOf, task } from './views.cases';
import { searchFirstTasks, tasksForView } from './views';

/** The plain meaning of a search: the lower-cased query in the lower-cased text. */
function plainMatch(t: Task, query: string): boolean {
  const q = query.trim().toLowerCase();
  if (q === '') return false;
  const has = (text: string, needle: string) => text.toLowerCase().includes(needle);
  const tagQ = q.startsWith('#') ? q.slice(1) : q;
  return has(t.title, q) || has(t.notes ?? '', q) || t.tags.some((tag) => has(tag, tagQ)) || t.subtasks.some((s) => has(s.title, q));
}

const ids = (tasks: readonly Task[]) => tasks.map((t) => t.id);
const sub = (title: string) => ({ id: title, title, done: false });

describe('searchMatcher', () => {
  it.each<[string, Partial<Task>, string, boolean]>([
    ['any case, the query trimmed', { title: 'Call The Plumber' }, '  the PLUMBER ', true],
    ['a blank query finds nothing', { title: 'Call the plumber' }, '   ', false],
    ['notes', { title: 'Call', notes: 'Ask about the BOILER' }, 'boiler', true],
    ['ASCII title, notes that are not', { title: 'Call', notes: 'Für dich' }, 'FÜR', true],
    ['signs of expressions are plain text', { title: 'Cost (est.) $5 [a|b] ^x*y+z? \\ {2}' }, '(est.) $5 [a|b] ^x*y+z? \\ {2}', true],
    ['a dot is a dot', { title: 'Cost (est.)' }, '.st', false],
    ['a tag, with or without #', { tags: ['Work'] }, '#wO', true],
    ['a lone # finds any tag', { tags: ['x'] }, '#', true],
    ['# is not part of a tag', { tags: ['Work'] }, '##work', false],
    ['a tag that is not ASCII', { tags: ['Überweisung'] }, 'ÜBER', true],
    ['a subtask', { subtasks: [sub('Buy MILK')] }, 'milk', true],
    ['the Kelvin sign lower-cases to k', { title: 'Heat to 300 \u212A' }, '300 k', true],
    ['a capital dotted I lower-cases with a dot mark', { title: 'İstanbul' }, 'istanbul', false],
    ['a final sigma', { title: 'ΟΔΟΣ' }, 'οδοσ', false],
    ['a long s in the query is not an s', { title: 'Sum of parts' }, 'ſum', false],
    ['ß is not ss', { title: 'Strasse' }, 'straße', false],
  ])('%s', (_, fields, query, expected) => {
    const t = task('t', { title: '', ...fields });
    expect(searchMatcher(query)(t)).toBe(expected);
    expect(plainMatch(t, query)).toBe(expected);
  });

  it('answers as the lower-cased text does, for text and queries of any letters', () => {
    const random = seededRandom(36);
    const letters = ['a', 'A', 'k', 'K', 's', 'S', 'i', 'I', '\u212A', 'İ', 'ı', 'Σ', 'σ', 'ς', 'ß', 'ſ', 'é', 'É', ' ', '.', '#', '*', '\u0307', '\u0001', '\t'];
    const text = (max: number) => Array.from({ length: Math.floor(random() * max) }, () => letters[Math.floor(random() * letters.length)]).join('');
    for (let i = 0; i < 3000; i++) {
      const t = task(`t${i}`, { title: text(8), notes: random() < 0.5 ? text(6) : '', tags: random() < 0.3 ? [text(4)] : [], subtasks: random() < 0.3 ? [sub(text(5))] : [] });
      const query = text(3);
      expect(searchMatcher(query)(t), JSON.stringify([t.title, t.notes, t.tags, t.subtasks[0]?.title, query])).toBe(plainMatch(t, query));
    }
  });
});

describe('a search view', () => {
  const now = fixedNow();
  const words = ['Errand', 'errand run', 'Call', 'ERRANDS', 'Read'];
  // Ready and waiting tasks mixed from the start of the open order (the earliest due first), done
  // and binned ones among them.
  const state = stateOf(
    Array.from({ length: 300 }, (_, i) =>
      task(`t${String(i).padStart(3, '0')}`, {
        title: `${words[i % words.length]} ${i}`,
        due: { date: addDays('2026-03-01', i % 40), time: null },
        ...(i % 9 === 0 ? { afterId: 't299' } : {}),
        ...(i % 13 === 0 ? { startDate: '2026-04-30' } : {}),
        ...(i % 11 === 0 ? { status: 'done' as const, completedAt: now - i } : {}),
        ...(i % 17 === 0 ? { deleted: true } : {}),
      }),
    ),
  );
  // Every open task, waiting ones last, as All tasks shows them.
  const allOpen = tasksForView(state, { kind: 'smart', id: 'all' }, now);

  it.each(['errand', 'ERRAND ', 'call', '9', 'nothing like it'])('%j finds the open tasks it names, waiting ones last', (query) => {
    expect(ids(tasksForView(state, { kind: 'search', query }, now))).toEqual(ids(allOpen.filter((t) => plainMatch(t, query))));
  });

  it.each<[string, number, boolean]>([
    ['errand', 30, true],
    ['call', 30, true],
    ['call', 60, false],
    ['read 1', 5, true],
    ['what did I finish this week', 1, false],
  ])('%j: its first %i tasks are found ahead of the rest: %s', (query, count, found) => {
    const first = searchFirstTasks(state, query, now, count);
    expect(first !== null).toBe(found);
    if (first) expect(ids(first)).toEqual(ids(tasksForView(state, { kind: 'search', query }, now)).slice(0, count));
  });
});
