import { describe, expect, it } from 'vitest';
import { IMPORT_SOURCES, detectImportSource, importFrom, parseCsv } from '.';

function seeded(seed: number) {
  let s = seed;
  return () => (s = (s * 1103515245 + 12345) % 2 ** 31) / 2 ** 31;
}

// Pieces that steer the readers into their harder paths when strung together at random.
const PIECES = [
  '"',
  ',',
  '\n',
  '\r',
  '\t',
  '- [ ] ',
  '  ',
  'title',
  'list name',
  'type',
  'content',
  'subject',
  'due date',
  '31/02/2026',
  '2026-13-45T99:99',
  'RRULE:FREQ=WEEKLY;BYDAY=9XX',
  'every',
  '{',
  '[',
  '"items":',
  '\u0000',
  '\ufeff',
  '@',
  '#',
  'x',
];

describe('the readers on untrusted input', () => {
  it('never throw on random bytes or random pieces of real formats', () => {
    const random = seeded(42);
    for (let run = 0; run < 3000; run++) {
      const text =
        run % 2 === 0
          ? String.fromCharCode(...Array.from({ length: Math.floor(random() * 200) }, () => Math.floor(random() * 0x3000)))
          : Array.from({ length: Math.floor(random() * 60) }, () => PIECES[Math.floor(random() * PIECES.length)]).join('');
      const source = IMPORT_SOURCES[run % IMPORT_SOURCES.length]!.id;
      expect(() => importFrom(source, text), JSON.stringify(text)).not.toThrow();
      expect(() => detectImportSource(text, 'x.txt')).not.toThrow();
    }
  });

  it('read a header far down, a half-million-row file and an unclosed quote as far as they go', () => {
    const late = `${'junk\n'.repeat(30)}Subject,Due Date\nA,2026-03-01\n`;
    expect(importFrom('microsoft-todo', late).tasks).toHaveLength(0);
    const big = `Subject,Due Date\n${'Pay,2026-03-01\n'.repeat(500_000)}`;
    expect(parseCsv(big)).toHaveLength(500_001);
    expect(importFrom('microsoft-todo', `Subject,Due Date\nFirst,2026-03-01\n"Second,2026-03-02\nThird`).tasks.map((t) => t.title)).toEqual(['First', 'Second,2026-03-02\nThird']);
  });
});
