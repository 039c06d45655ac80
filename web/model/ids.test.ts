// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { activityIdFor, dayNoteId, isValidId, newId, tagIdForName } from './ids';

describe('newId', () => {
  it('gives the asked length from the 62 letters and digits', () => {
    for (const n of [21, 12, 8, 6, 5000]) expect(newId(n)).toMatch(new RegExp(`^[0-9A-Za-z]{${n}}$`));
    expect(newId()).toHaveLength(21);
  });

  it('falls back to the pseudo-random source when the platform generator fails', () => {
    const saved = globalThis.crypto.getRandomValues;
    globalThis.crypto.getRandomValues = () => {
      throw new Error('no entropy');
    };
    try {
      expect(newId()).toMatch(/^[0-9A-Za-z]{21}$/);
    } finally {
      globalThis.crypto.getRandomValues = saved;
    }
  });
});

describe('isValidId', () => {
  it.each<[unknown, boolean]>([
    ['abcdefgh', true],
    ['abcdefg', false],
    ['a'.repeat(64), true],
    ['a'.repeat(65), false],
    ['abc_def-GH9', true],
    ['abc.defgh', false],
    ['abc defgh', false],
    [12345678, false],
    [null, false],
  ])('%j → %s', (id, ok) => expect(isValidId(id)).toBe(ok));
});

describe('tag and activity ids', () => {
  // Reference values worked out independently of this code (FNV-1a 32 over UTF-16 units).
  it.each<[string, string]>([
    ['work', 'tag5b98d2605b98d260ed34f30e6b46313a'],
    ['', 'tag811c9dc5811c9dc50100019327d4eb2f'],
    ['é', 'tag6c0b6c446c0b6c440d02530e7a2f28b2'],
    ['😀', 'tagcb31c4b8cb31c4b85816e65e890ae862'],
    ['a\u0000b', 'tag10f3abd210f3abd285c8926075fbdf94'],
  ])('tag id of %j', (name, id) => {
    expect(tagIdForName(name)).toBe(id);
    expect(id).toHaveLength(35);
    expect(id.slice(3, 11)).toBe(id.slice(11, 19));
  });

  it('joins activity parts with NUL before hashing', () => {
    expect(activityIdFor('share1', 'task9')).toBe('act65c1a3db65c1a3db1ca9be31697066ad');
    expect(activityIdFor('a', 'b')).toBe(`act${tagIdForName('a\u0000b').slice(3)}`);
  });

  it('gives day notes a fixed id', () => expect(dayNoteId('2026-03-01')).toBe('day-2026-03-01'));
});
