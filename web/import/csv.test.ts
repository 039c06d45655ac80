// @vitest-environment node
import { parse } from 'csv-parse/sync';
import { describe, expect, it } from 'vitest';
import { parseCsv } from './csv';

describe('parseCsv', () => {
  it.each<[string, string[][]]>([
    ['', []],
    ['a,b', [['a', 'b']]],
    ['a,b\n', [['a', 'b']]],
    ['a\r\nb\rc\nd', [['a'], ['b'], ['c'], ['d']]],
    ['"a,b","c""d"', [['a,b', 'c"d']]],
    ['"line\nbreak",x\r\n', [['line\nbreak', 'x']]],
    [',,', [['', '', '']]],
    ['a,\n\nb', [['a', ''], [''], ['b']]],
    // A quote left open runs to the end instead of losing the rest.
    ['a,"open\nrest,of,file', [['a', 'open\nrest,of,file']]],
    // A quote inside a plain field is text.
    ['5" screen,x', [['5" screen', 'x']]],
  ])('%j', (text, rows) => {
    expect(parseCsv(text)).toEqual(rows);
  });

  it('reads the same cells as an independent parser on random CSV', () => {
    let seed = 7;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2 ** 31) / 2 ** 31;
    const alphabet = ['a', 'b', ' ', ',', '"', '\r', '\n', 'é', '😀'];
    const cell = () => Array.from({ length: Math.floor(random() * 6) }, () => alphabet[Math.floor(random() * alphabet.length)]).join('');
    const quoteIfNeeded = (c: string) => (/[",\r\n]/.test(c) || c === '' ? `"${c.replace(/"/g, '""')}"` : c);
    for (let run = 0; run < 300; run++) {
      const width = 1 + Math.floor(random() * 4);
      const rows = Array.from({ length: 1 + Math.floor(random() * 5) }, () => Array.from({ length: width }, cell));
      const eol = ['\n', '\r\n', '\r'][run % 3]!;
      const text = rows.map((r) => r.map(quoteIfNeeded).join(',')).join(eol);
      expect(parseCsv(text), JSON.stringify(text)).toEqual(parse(text, { relax_column_count: true, record_delimiter: eol }));
    }
  });
});
