// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { cutText, limitEdit, limitTitle, TITLE_MAX } from './limits';

const EMOJI = '😀'; // two code units

describe('limitEdit', () => {
  const a480 = 'a'.repeat(240) + 'b'.repeat(240);
  it.each<[string, string, string, number, string]>([
    ['within the limit', 'abc', 'abcd', 5, 'abcd'],
    ['not longer than before', 'abcdefgh', 'abcdefg', 5, 'abcdefg'],
    ['paste into empty keeps the first L', '', 'x'.repeat(12), 10, 'x'.repeat(10)],
    ['middle insert keeps the room and both ends', 'aaaabbbb', 'aaaaXYZWbbbb', 10, 'aaaaXYbbbb'],
    ['no room leaves the previous text', 'aaaaabbbbb', 'aaaaaXbbbbb', 10, 'aaaaabbbbb'],
    ['a surrogate pair is never split', 'abcdefgh', `abcdefgh${EMOJI}`, 9, 'abcdefgh'],
    ['a whole pair fits', 'abcdefg', `abcdefg${EMOJI}z`, 9, `abcdefg${EMOJI}`],
    ['an over-long stored text never grows', 'x'.repeat(12), `${'x'.repeat(12)}yy`, 10, 'x'.repeat(12)],
    ['replacing inside an over-long text keeps its length', 'aaXaaaaaaaaa', 'aaYZaaaaaaaaa', 10, 'aaYaaaaaaaaa'],
  ])('%s', (_name, prev, next, limit, expected) => {
    expect(limitEdit(prev, next, limit)).toBe(expected);
  });

  it('keeps 20 pasted characters in the middle of a 480-character title', () => {
    const pasted = 'P'.repeat(100);
    const out = limitTitle(a480, a480.slice(0, 240) + pasted + a480.slice(240));
    expect(out).toBe('a'.repeat(240) + 'P'.repeat(20) + 'b'.repeat(240));
    expect(out).toHaveLength(TITLE_MAX);
  });

  it('keeps the first 500 of 600 pasted into an empty title', () => {
    expect(limitTitle('', 'q'.repeat(600))).toBe('q'.repeat(500));
  });

  it('keeps the surrounding text when an emoji would straddle the limit', () => {
    const prev = 'a'.repeat(499);
    expect(limitTitle(prev, `${'a'.repeat(250)}${EMOJI}${'a'.repeat(249)}`)).toBe(prev);
  });
});

describe('cutText', () => {
  it.each<[string, number, string]>([
    ['abc', 5, 'abc'],
    ['abcdef', 3, 'abc'],
    [`ab${EMOJI}`, 3, 'ab'],
    [`ab${EMOJI}`, 4, `ab${EMOJI}`],
    ['ab👨‍👩‍👧x', 8, 'ab'],
    ['ab👨‍👩‍👧x', 10, 'ab👨‍👩‍👧'],
    ['ab🇩🇪', 5, 'ab'],
    ['ab👍🏽', 5, 'ab'],
    ['cafe\u0301s', 4, 'caf'],
  ])('%j cut to %i', (text, max, expected) => expect(cutText(text, max)).toBe(expected));

  it('cuts a text of megabytes as it cuts its start, a flag that spans the cut left out whole', () => {
    const tail = 'B'.repeat(5 * 1024 * 1024);
    expect(cutText(`${'x'.repeat(16_446)}🇩🇪${tail}`, 16_448)).toBe('x'.repeat(16_446));
    expect(cutText(tail, 16_448)).toBe('B'.repeat(16_448));
  });
});
