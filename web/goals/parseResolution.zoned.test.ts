// @vitest-environment node
// The resolution reader's worked cases per language, with a fixed now. Run in every device zone:
// the rate targets count days, so a clock change inside the span must not move them.
import { describe, expect, it } from 'vitest';
import { COOK_ICON } from './resolutionWords';
import { EMPTY_DRAFT, parseResolution, type ResolutionDraft } from './parseResolution';

// 1 March 2026, mid-morning: 306 days are left in the year, 43 whole weeks.
const NOW = new Date(2026, 2, 1, 10).getTime();

type Case = readonly [text: string, language: string, expected: Partial<ResolutionDraft>];

function check(cases: readonly Case[]): void {
  it.each(cases)('%s (%s)', (text, language, expected) => {
    const draft = parseResolution(text, { now: NOW, language });
    expect(draft).toMatchObject(expected);
  });
}

describe('parseResolution in English', () => {
  check([
    ['Read 24 books', 'en', { target: 24, unit: 'books', milestoneTitle: 'Read', icons: ['📚', '📖'], every: null, perPeriod: null }],
    ['Run 10 km a week', 'en', { every: 'week', perPeriod: 10, target: 430, unit: 'km', milestoneTitle: 'Run', icons: ['🏃'] }],
    ['Save £5k in 2028', 'en', { target: 5000, unit: '£', milestoneTitle: 'Save', startDate: '2028-01-01', endDate: '2028-12-31', icons: ['💰'] }],
    ['Save $2,000 in 2026', 'en', { target: 2000, unit: '$', startDate: null, endDate: '2026-12-31' }],
    ['Read 12 chapters, 3 done', 'en', { target: 12, startValue: 3, unit: 'chapters' }],
    ['Read 30 books (already 4)', 'en', { target: 30, startValue: 4 }],
    ['Read a book a week', 'en', { perPeriod: 1, every: 'week', unit: 'book', milestoneTitle: 'Read' }],
    ['Read a book', 'en', { target: null, unit: null, icons: ['📚', '📖'] }],
    ['Write 50,000 words in 2040', 'en', { target: 50000, startDate: null, endDate: null, unit: 'words' }],
    ['Learn 1,000 Spanish words', 'en', { target: 1000, unit: 'Spanish words', milestoneTitle: 'Learn' }],
    ['Go to the gym 100 times', 'en', { target: 100, unit: 'times', milestoneTitle: 'Go to the gym', icons: ['💪'] }],
    ['Run 10km every other week', 'en', { every: 'fortnight', perPeriod: 10, target: 210, unit: 'km' }],
    ['Meditate 10 minutes a day', 'en', { every: 'week', perPeriod: 70, target: 3010, unit: 'minutes', icons: ['🧘'] }],
    ['Read 12 books a year', 'en', { target: 12, every: null, perPeriod: null }],
    ['Read twenty books next year', 'en', { target: 20, unit: 'books', startDate: '2027-01-01', endDate: '2027-12-31' }],
    ['Read 12 chapters of Dune', 'en', { target: 12, unit: 'chapters', milestoneTitle: 'Read Dune' }],
    ['Practise a dozen songs', 'en', { target: 12, unit: 'songs', icons: ['🎸'] }],
    ['Cook 50 new recipes', 'en', { target: 50, unit: 'new recipes', icons: ['🍳', COOK_ICON] }],
    ['Run 0 km', 'en', { target: null }],
    ['Tidy the garage', 'en', { target: null, icons: ['🧹'] }],
  ]);

  it('sizes a rate to the span the form already has', () => {
    const draft = parseResolution('Run 10 km a week', { now: NOW, language: 'en', startDate: '2026-06-01', endDate: '2026-06-28' });
    expect(draft).toMatchObject({ perPeriod: 10, target: 40 });
  });

  it('takes a deadline as the end date and leaves its words out of the title', () => {
    const draft = parseResolution('Read 10 books by June 30', { now: NOW, language: 'en' });
    expect(draft).toMatchObject({ target: 10, unit: 'books', endDate: '2026-06-30', milestoneTitle: 'Read' });
  });

  it('gives the empty draft for blank text', () => {
    expect(parseResolution('   ', { now: NOW })).toEqual(EMPTY_DRAFT);
  });
});

describe('parseResolution in the rule languages', () => {
  check([
    ['24 Bücher lesen', 'de', { target: 24, unit: 'Bücher', milestoneTitle: 'Lesen', icons: ['📚', '📖'] }],
    ['10 km pro Woche laufen', 'de', { every: 'week', perPeriod: 10, target: 430, unit: 'km', milestoneTitle: 'Laufen' }],
    ['2.000 € sparen im Jahr 2027', 'de', { target: 2000, unit: '€', startDate: '2027-01-01', endDate: '2027-12-31', icons: ['💰'] }],
    ['Zwölf Bücher lesen, bereits 3', 'de', { target: 12, startValue: 3, unit: 'Bücher' }],
    ['Lire 24 livres cette année', 'fr', { target: 24, unit: 'livres', milestoneTitle: 'Lire', endDate: null }],
    ['Courir 5 km par semaine', 'fr', { every: 'week', perPeriod: 5, unit: 'km' }],
    ['Lire 2 000 pages de romans', 'fr', { target: 2000, unit: 'pages', milestoneTitle: 'Lire romans' }],
    ['Leer 20 libros al año', 'es', { target: 20, every: null, unit: 'libros', milestoneTitle: 'Leer' }],
    ['Correr 10 km cada dos semanas', 'es', { every: 'fortnight', perPeriod: 10, unit: 'km' }],
    ['Ahorrar 1.500,50 € para el próximo año', 'es', { target: 1501, unit: '€' }],
    ['Poupar R$ 3.000', 'pt', { target: 3000, unit: 'R$', icons: ['💰'] }],
    ['Ler 2 livros por mês', 'pt', { every: 'month', perPeriod: 2, target: 20, unit: 'livros' }],
    ['Correr 5 km na praia', 'pt', { target: 5, milestoneTitle: 'Correr na praia' }],
    ["Leggere 24 libri entro la fine dell'anno", 'it', { target: 24, unit: 'libri', milestoneTitle: 'Leggere' }],
    ['Nuotare 2 km alla settimana', 'it', { every: 'week', perPeriod: 2, icons: ['🏊', '💪'] }],
    ['Leggere un libro al mese', 'it', { every: 'month', perPeriod: 1, unit: 'libro' }],
    ['Đọc 24 cuốn sách năm nay', 'vi', { target: 24, unit: 'cuốn sách', milestoneTitle: 'Đọc' }],
    ['Tiết kiệm 50 triệu đồng', 'vi', { target: 50_000_000, unit: '₫', icons: ['💰'] }],
    ['Chạy 5 km mỗi tuần', 'vi', { every: 'week', perPeriod: 5, unit: 'km' }],
  ]);
});

describe('parseResolution in Japanese', () => {
  check([
    ['本を24冊読む', 'ja', { target: 24, unit: '冊', milestoneTitle: '本を読む', icons: ['📚', '📖'] }],
    ['毎月２冊本を読む', 'ja', { every: 'month', perPeriod: 2, target: 20, unit: '冊', milestoneTitle: '本を読む' }],
    ['50万円貯める', 'ja', { target: 500_000, unit: '円', icons: ['💰'] }],
    ['週に3回ジムに行く', 'ja', { every: 'week', perPeriod: 3, unit: '回', milestoneTitle: 'ジムに行く', icons: ['💪'] }],
    ['今年中に本を12冊読む（3冊読んだ）', 'ja', { target: 12, startValue: 3 }],
    ['2027年 本を30冊読む', 'ja', { target: 30 }],
  ]);
});
