// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { parseJsonInSteps } from './jsonSteps';
import { utf8 } from './sealing';
import { runSteps } from './steps';

/** Records with what a scanner of JSON can trip over: quotes, escapes, brackets and commas in text, nesting, other scripts. */
function records(count: number): unknown[] {
  return Array.from({ length: count }, (_, i) => ({
    id: `task${i}`,
    title: i % 3 === 0 ? `a "quoted [title", with {braces}: ${i}` : `Task ${i} ✓ 日本語 \\ back\\slash`,
    notes: i % 5 === 0 ? 'line\nbreak\ttab \\"' : '',
    tags: i % 2 === 0 ? ['a', 'b,c'] : [],
    due: i % 4 === 0 ? null : { date: '2026-03-10', time: null },
    sessions: [[1, 2], []],
    n: i % 7 === 0 ? -1.5e3 : true,
  }));
}

const BIG = { tasks: records(8000), lists: records(3), tags: [], dirty: ['tasks:task1'], shadow: { 'tasks:task1': records(1)[0] }, version: 3, empty: {}, text: 'x' };

describe('a JSON text read in steps', () => {
  it.each<[string, string]>([
    ['a snapshot-like object of long arrays', JSON.stringify(BIG)],
    ['the same with white space everywhere', JSON.stringify(BIG, null, 2)],
    ['an empty object', ' {} '],
    ['empty arrays and nested empty ones', '{"a":[],"b":[[]],"c":[ ]}'],
    ['members named like inherited ones', '{"__proto__":[1],"constructor":{"x":1},"toString":2}'],
    ['a repeated member: the last one holds', '{"a":[1],"a":[2,3]}'],
    ['a top-level array', '[1,{"a":[2]}]'],
    ['a plain value', '"just text"'],
    ['escaped quotes and backslashes before the end of a string', '{"a":["\\\\","\\"]",",\\\\\\""],"b":"}"}'],
  ])('%s gives what JSON.parse gives', (_, text) => {
    const parse = vi.spyOn(JSON, 'parse');
    const steps = parseJsonInSteps(utf8(text));
    let yields = 0;
    let next = steps.next();
    while (!next.done) {
      yields++;
      next = steps.next();
    }
    const longest = Math.max(...parse.mock.calls.map(([part]) => part.length));
    parse.mockRestore();

    expect(next.value).toEqual(JSON.parse(text));
    expect(Object.getPrototypeOf(next.value)).toBe(Object.getPrototypeOf(JSON.parse(text)));
    // The long array is parsed in more than one piece.
    if (text.length > 4 * 256 * 1024) {
      expect(yields).toBeGreaterThan(4);
      expect(longest).toBeLessThan(text.length / 2);
    }
  });

  it.each([
    '',
    '{',
    '{,}',
    '{"a":1,}',
    '{"a" 1}',
    '{"a":}',
    '{"a":[1,]}',
    '{"a":[,1]}',
    '{"a":[1}',
    '{"a":[1]x}',
    '{"a":[1][2]}',
    '{"a":1 "b":2}',
    '{1:2}',
    '{"a":[1]}}',
    '{"a":[1]} x',
    '{"a":["unclosed]}',
    `{"a":[${'1,'.repeat(200_000)}]}`,
  ])('%j is refused as JSON.parse refuses it', (text) => {
    expect(() => JSON.parse(text)).toThrow(SyntaxError);
    expect(() => runSteps(parseJsonInSteps(utf8(text)))).toThrow(SyntaxError);
  });
});
