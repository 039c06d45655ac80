// Run with: npx vitest bench --run web/goals/parseResolution.bench.ts
// The editor reads the title again on every keystroke. Each run types eight titles of about 30
// characters, one per language, a character at a time, and reads every prefix: the resolution
// reader against the task reader on the same text.
import { bench, describe } from 'vitest';
import { parseTaskInput } from '../entry';
import { parseResolution } from './parseResolution';

const now = new Date(2026, 2, 10, 10, 0).getTime();

const TITLES: readonly [string, string][] = [
  ['en', 'Run 10 km a week until December'],
  ['de', '24 Bücher lesen, bereits 3 fertig'],
  ['fr', 'Courir 5 km par semaine en 2027'],
  ['es', 'Leer 20 libros al año de historia'],
  ['pt-BR', 'Poupar R$ 3.000 até o fim do ano'],
  ['it', 'Nuotare 2 km alla settimana al lago'],
  ['vi', 'Tiết kiệm 50 triệu đồng năm nay'],
  ['ja', '今年中に本を24冊読む（3冊読んだ）'],
];

const KEYSTROKES: readonly [string, string][] = TITLES.flatMap(([language, text]) => Array.from({ length: text.length }, (_, i) => [language, text.slice(0, i + 1)] as [string, string]));

describe('typing eight titles of about 30 characters', () => {
  bench('parseResolution', () => {
    for (const [language, text] of KEYSTROKES) parseResolution(text, { now, language });
  });
  bench('parseTaskInput', () => {
    for (const [language, text] of KEYSTROKES) parseTaskInput(text, { now, language });
  });
});
