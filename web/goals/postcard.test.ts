// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { bucketPostcardFileName } from './postcard';

describe('bucketPostcardFileName', () => {
  it.each<[string, string]>([
    ['See the Northern Lights', 'See the Northern Lights - Quorvane postcard.pdf'],
    ['AC/DC: live?', 'AC DC live - Quorvane postcard.pdf'],
    ['a\\b*<c>|"d"', 'a b c d - Quorvane postcard.pdf'],
    ['tab\there\nand  there', 'tabhereand there - Quorvane postcard.pdf'],
    ['   ', 'Quorvane - Quorvane postcard.pdf'],
    ['///', 'Quorvane - Quorvane postcard.pdf'],
    ['x'.repeat(100), `${'x'.repeat(80)} - Quorvane postcard.pdf`],
    ['Écrire un livre 📚', 'Écrire un livre 📚 - Quorvane postcard.pdf'],
  ])('%j gives %j', (name, expected) => {
    expect(bucketPostcardFileName(name)).toBe(expected);
  });

  it('ends in .html for the page copy', () => {
    expect(bucketPostcardFileName('Surf', 'html')).toBe('Surf - Quorvane postcard.html');
  });
});
