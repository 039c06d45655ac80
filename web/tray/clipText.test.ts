// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { clipText } from './widgetFeed';

describe('clipText', () => {
  it.each([
    ['short text stays whole', 'Call mum', 10, 'Call mum'],
    ['plain text keeps limit - 1 characters and the ellipsis', 'abcdefghij', 5, 'abcd…'],
    ['an emoji made of several code points is never split', `${'a'.repeat(3)}👩‍👩‍👧‍👦bc`, 5, 'aaa👩‍👩‍👧‍👦…'],
    ['a flag stays a flag', `ab🇩🇪🇫🇷cd`, 4, 'ab🇩🇪…'],
    ['a letter with a combining accent stays with it', 'abcde\u0301fgh', 6, 'abcde\u0301…'],
    ['text long in code units but within the limit in characters stays whole', '👩‍👩‍👧‍👦👩‍👩‍👧‍👦', 3, '👩‍👩‍👧‍👦👩‍👩‍👧‍👦'],
  ])('%s', (_name, text, limit, want) => {
    expect(clipText(text, limit)).toBe(want);
  });
});
