import { describe, expect, it } from 'vitest';
import { unfoldedFeedText } from './feedText';

const bytes = (...parts: (string | number[])[]) => new Uint8Array(parts.flatMap((p) => (typeof p === 'string' ? [...new TextEncoder().encode(p)] : p)));

describe('unfoldedFeedText', () => {
  it.each([
    ['a fold inside a two-byte character', bytes('SUMMARY:Caf', [0xc3], '\r\n ', [0xa9]), 'SUMMARY:Café'],
    ['a fold inside a four-byte character, by a tab after a bare line feed', bytes('SUMMARY:', [0xf0, 0x9f], '\n\t', [0x8e, 0x89]), 'SUMMARY:🎉'],
    ['two folds in a row', bytes('A', '\r\n ', 'B', '\r\n ', 'C'), 'ABC'],
    ['line ends that are no folds', bytes('A\r\nB\nC'), 'A\r\nB\nC'],
    ['an empty body', bytes(), ''],
  ])('%s', (_, input, text) => {
    expect(unfoldedFeedText(input)).toBe(text);
  });
});
