// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { parseContentLine, unescapeText, unfoldLines } from './icsValues';

describe('unfoldLines', () => {
  it.each([
    ['CRLF, LF and lone CR end lines', 'A:1\r\nB:2\nC:3\rD:4', ['A:1', 'B:2', 'C:3', 'D:4']],
    ['a CR before a CRLF is a line of its own', 'A:1\r\r\nB:2', ['A:1', 'B:2']],
    ['a space or a tab continues the line before', 'A:ab\r\n cd\r\n\tef\r\nB:2', ['A:abcdef', 'B:2']],
    ['blank lines and line ends at either edge are dropped', '\r\n\r\nA:1\r\n\r\nB:2\r\n', ['A:1', 'B:2']],
    ['a continuation after a blank line continues the blank one', 'A:1\n\n more', ['A:1', 'more']],
    ['a continuation on the first line stands alone', ' A:1\nB:2', [' A:1', 'B:2']],
    ['a lone space continues with nothing', 'A:1\n \nB:2', ['A:1', 'B:2']],
    ['empty text', '', []],
  ])('%s', (_, text, lines) => {
    expect(unfoldLines(text)).toEqual(lines);
  });
});

describe('parseContentLine', () => {
  it('reads a line with and without parameters alike', () => {
    expect(parseContentLine('summary:Hello: world')).toEqual({ name: 'SUMMARY', params: new Map(), value: 'Hello: world' });
    expect(parseContentLine('DTSTART;tzid="A:B";VALUE=DATE-TIME:20260101T100000')).toEqual({
      name: 'DTSTART',
      params: new Map([
        ['TZID', 'A:B'],
        ['VALUE', 'DATE-TIME'],
      ]),
      value: '20260101T100000',
    });
    expect(parseContentLine(':no name')).toBeNull();
    expect(parseContentLine('NO-COLON')).toBeNull();
  });
});

describe('unescapeText', () => {
  it.each([
    ['no escape', 'Plain text', 'Plain text'],
    ['each escape', 'a\\,b\\;c\\\\d\\ne\\Nf', 'a,b;c\\d\ne\nf'],
    ['an escaped backslash before n stays a backslash and an n', 'a\\\\nb', 'a\\nb'],
    ['an unknown escape is kept as written', 'a\\tb\\:c', 'a\\tb\\:c'],
    ['a backslash at the end is kept', 'end\\', 'end\\'],
    ['an unknown escape before a known one', 'a\\x\\,b', 'a\\x,b'],
    ['escapes side by side and at the edges', '\\,\\,x\\n', ',,x\n'],
  ])('%s', (_, text, plain) => {
    expect(unescapeText(text)).toBe(plain);
  });
});
