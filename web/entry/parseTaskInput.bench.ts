// Run with: npx vitest bench web/entry --run
import { bench, describe } from 'vitest';
import { parseTaskInput } from './parseTaskInput';

const now = new Date(2026, 2, 10, 10, 0);

const TYPICAL: readonly [string, string][] = [
  ['en', 'Gym mondays and thursdays at 7 #health !!'],
  ['de', 'Zahnarzt morgen um 9 #gesundheit'],
  ['fr', "Réunion chaque lundi jusqu'à fin mars"],
  ['es', 'Llamar mañana a las 4 de la tarde'],
  ['pt-BR', 'Academia toda segunda e quarta às 18:00'],
  ['it', 'Relazione entro dicembre !!'],
  ['vi', 'Họp ngày mai lúc 9h'],
  ['ja', 'レポート 明日15時まで #仕事'],
];

describe('typical short input', () => {
  for (const [language, text] of TYPICAL) bench(language, () => void parseTaskInput(text, { now, language }));
});

const LONG = 'Plan the offsite with the team and book rooms, '.repeat(22).slice(0, 1000) + ' tomorrow at 5pm';
describe('1,000 characters', () => {
  bench('en', () => void parseTaskInput(LONG, { now, language: 'en' }));
  bench('de', () => void parseTaskInput(LONG, { now, language: 'de' }));
});

// Worst cases, one per family of matchers, each cut to the read limit.
const WORST: readonly [string, string][] = [
  ['blank runs', `jeden ${' '.repeat(1900)}Montag`],
  ['numeric dates', '1.2.'.repeat(500)],
  ['weekday lists', 'mon tue wed thu fri sat sun '.repeat(72)],
  ['tildes and quotes', '~"'.repeat(1000)],
  ['day words', 'morgen heute übermorgen '.repeat(80)],
  ['what follows a date', 'am 5 um 9 x '.repeat(170)],
  ['japanese', '毎週月火水木金土日曜日'.repeat(180)],
];
describe('worst case', () => {
  for (const [name, text] of WORST) bench(name, () => void parseTaskInput(text, { now, language: 'de' }));
});
