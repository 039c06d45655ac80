import { describe, expect, it } from 'vitest';
import type { Entity } from '../model';
import { eachRecordText, recordJson, recordTexts } from './snapshotJson';

const record = (title: string, i = 0) => ({ id: `r${i}`, title }) as unknown as Entity;

describe('recordTexts', () => {
  // The buffer starts a byte a character: every text beyond that makes it grow, and a character
  // of two UTF-16 units must never be cut at the edge.
  it.each([
    ['ASCII only', ['plain', 'also plain', '']],
    ['one record of several bytes a character', ['ünï 日本 🦘']],
    ['growth at the last of many', [...Array.from({ length: 50 }, (_, i) => `t${i}`), '日本語のタスク']],
    ['growth again and again', Array.from({ length: 40 }, (_, i) => '🦘'.repeat(i * 7))],
    ['escapes, a lone surrogate and separators', ['quote " slash \\ tab \t', '\ud800 alone', '\u2028\u2029', '</script>']],
  ])('gives each record the bytes of its own text: %s', (_name, titles) => {
    const records = titles.map(record);
    const texts = recordTexts(records);
    expect([...eachRecordText(texts)]).toEqual(records.map(recordJson));
    expect(texts.text.byteLength).toBe(records.reduce((size, r) => size + recordJson(r).byteLength, 0));
  });

  it('gives nothing for no records', () => {
    const texts = recordTexts([]);
    expect([...eachRecordText(texts)]).toEqual([]);
    expect(texts.text.byteLength).toBe(0);
  });
});
