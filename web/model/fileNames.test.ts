// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { exportNameStem } from './fileNames';

describe('exportNameStem', () => {
  it.each<[string, string, string]>([
    ['refused characters and spaces', ' Trip: Rome / Naples?  ', 'Trip Rome Naples'],
    ['nothing left', '<>|', 'Quorvane'],
    ['an emoji across the cut is left out whole', `${'a'.repeat(79)}😀`, 'a'.repeat(79)],
    ['a family emoji across the cut', `${'b'.repeat(75)}👨‍👩‍👧‍👦 end`, 'b'.repeat(75)],
    ['a cut before a space is trimmed', `${'c'.repeat(79)} d`, 'c'.repeat(79)],
  ])('%s', (_case, name, expected) => {
    const stem = exportNameStem(name);
    expect(stem).toBe(expected);
    // Half an emoji cannot be encoded, which is how the export used to fail.
    expect(() => encodeURIComponent(stem)).not.toThrow();
  });
});
