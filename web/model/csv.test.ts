// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { toCsv } from './csv';

describe('toCsv', () => {
  it.each([
    ['=SUM(A1)', "'=SUM(A1)"],
    ['+1', "'+1"],
    ['-x', "'-x"],
    ['@me', "'@me"],
    ['a, b', '"a, b"'],
    ['say "hi"', '"say ""hi"""'],
    ['two\nlines', '"two\nlines"'],
    ['=a,b', `"'=a,b"`],
    [null, ''],
    [undefined, ''],
    [-5, '-5'],
  ])('writes %j as %j', (value, written) => expect(toCsv([[value]])).toBe(`${written}\r\n`));

  it('joins cells with commas and ends every row with CR LF', () => {
    expect(
      toCsv([
        ['a', 1],
        ['b', true],
      ]),
    ).toBe('a,1\r\nb,true\r\n');
  });
});
