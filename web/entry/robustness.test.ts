// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { parseTaskInput } from './parseTaskInput';
import type { ParsedTaskInput } from './parseTaskInput';

const NOW = new Date(2026, 2, 10, 10, 0);

// A small deterministic generator so failures reproduce.
function rng(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (s * 1664525 + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

const ALPHABET = [
  ...'abcdefghijklmnopqrstuvwxyz0123456789 .,:;!#~"\'/-@%&',
  'ä',
  'ß',
  'é',
  'ñ',
  'ç',
  'ì',
  'ư',
  'đ',
  '\u0301',
  '\u0323',
  '\u0306',
  '明',
  '日',
  '月',
  '毎',
  '週',
  '時',
  '分',
  '！',
  '１',
  '～',
  '〜',
  '\uE000',
  '\uD83D\uDE00',
  '\n',
  '\t',
];

function wellFormed(text: string, r: ParsedTaskInput): void {
  expect(typeof r.title).toBe('string');
  expect([0, 1, 2, 3]).toContain(r.priority);
  let last = -1;
  for (const m of r.matches) {
    expect(m.start).toBeGreaterThanOrEqual(0);
    expect(m.end).toBeLessThanOrEqual(text.length);
    expect(m.start).toBeGreaterThanOrEqual(last);
    expect(text.slice(m.start, m.end)).toBe(m.text);
    last = m.start;
  }
  for (const d of [r.due, r.deadline]) if (d) expect(d.date).toMatch(/^\d{4}-\d{2}-\d{2}$/);
  if (r.estimateMinutes !== null) expect(r.estimateMinutes).toBeGreaterThanOrEqual(1);
}

const WORDS =
  'tomorrow at 5 every monday mondays and #tag ~list !! morgen um 9 jeden Montag demain à 15h cada lunes ' +
  'todo dia 10 ogni giorno il lunedì mỗi thứ 2,4,6 毎週月水金 明日15時まで estimate 2h target 5 by friday the 3rd';

describe('any input', () => {
  it('random texts give well-formed results in every language', () => {
    const next = rng(42);
    const languages = ['en', 'de', 'fr', 'es', 'pt-BR', 'it', 'vi', 'ja', 'nl', 'ko'];
    for (let i = 0; i < 300; i++) {
      const len = Math.floor(next() * 80);
      let text = '';
      for (let k = 0; k < len; k++) {
        text += next() < 0.3 ? ` ${WORDS.split(' ')[Math.floor(next() * 60)] ?? ''} ` : ALPHABET[Math.floor(next() * ALPHABET.length)];
      }
      const language = languages[i % languages.length]!;
      wellFormed(text, parseTaskInput(text, { now: NOW, language }));
    }
  });

  it.each<[string, string]>([
    ['empty', ''],
    ['only spaces', ' '.repeat(500)],
    ['only markers', '# ~ ! !!! ~"" #_ ## ~~'],
    ['only marks', '\u0301\u0323\u0306'.repeat(50)],
    ['lone surrogates', '\uD800 tomorrow \uDC00'],
  ])('%s', (_name, text) => {
    wellFormed(text, parseTaskInput(text, { now: NOW, language: 'vi' }));
  });

  // A sanity bound only (not a benchmark): adversarial text for each family of matchers.
  it.each<[string, string]>([
    ['word soup', WORDS.repeat(Math.ceil(10_000 / WORDS.length)).slice(0, 10_000)],
    ['digits and points', '1.2.'.repeat(25_000)],
    ['unclosed quotes after tildes', '~"'.repeat(50_000)],
    ['long blank runs between words', `jeden ${' '.repeat(50_000)}Montag um ${' '.repeat(40_000)}9`],
    ['weekday lists', 'mon tue wed thu fri sat sun '.repeat(4000)],
    ['decomposed Vietnamese', 'ngày mai lúc 9h '.normalize('NFD').repeat(6000)],
    ['japanese', '毎週月火水木金土日曜日'.repeat(9000)],
    ['urls', 'www.'.repeat(25_000)],
  ])('%s parses within a generous bound', (_name, text) => {
    const t0 = performance.now();
    const r = parseTaskInput(text, { now: NOW, language: 'de' });
    expect(performance.now() - t0).toBeLessThan(5000);
    wellFormed(text, r);
  });

  it('keeps text beyond the read limit in the title', () => {
    const text = `${'x '.repeat(1500)}tomorrow`;
    const r = parseTaskInput(text, { now: NOW, language: 'en' });
    expect(r.due).toBeNull();
    expect(r.title.endsWith('tomorrow')).toBe(true);
  });
});
