// The review built with the real habit rules, resolution review and experience rules linked in.
import { Parser, type Node } from 'commonmark';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { EN_MESSAGES, LANGUAGE_PACKS, setLocale, type TranslationTable } from '../i18n';
import { defaultSettings, formatWeekdayDate, type Task } from '../model';
import { computeReview, progressLine, reviewEstimates, reviewHtml, reviewMarkdown, reviewSections, reviewWindow, type Review } from '../review';
import { at, done, focus, goal, habit, habitLog, note, stateOf, task } from '../../tests/kit/reviewRecords';
import { RecordMap } from '../store';
import { loadReview } from './reviewLinks';

let german: TranslationTable;

beforeAll(async () => {
  await loadReview();
  german = (await LANGUAGE_PACKS.de!()).default;
});

const NOW = at('2026-03-30', '12:00');
// The week that ends with Berlin's spring clock change.
const WEEK = reviewWindow(at('2026-03-30', '09:00'));

function weekFixture() {
  const a = done('Write report', '2026-03-24', { due: { date: '2026-03-24', time: null }, durationMinutes: 30 });
  const b = done('Plan trip', '2026-03-25', { durationMinutes: 60 });
  const c = done('Pay bills', '2026-03-29', { due: { date: '2026-03-27', time: null }, durationMinutes: 20 });
  const water = habit('Water');
  return stateOf({
    tasks: [
      a,
      b,
      c,
      done('Before the week', '2026-03-20'),
      done('Imported', '2026-03-26', { importedDone: true }),
      task('Call the bank', { due: { date: '2026-03-28', time: null }, updatedAt: at('2026-03-20') }),
      task('Someday idea', { createdAt: at('2026-02-01') }),
      task('Dentist', { due: { date: '2026-04-02', time: null }, updatedAt: at('2026-03-20') }),
    ],
    habits: [water],
    habitLogs: ['2026-03-23', '2026-03-24', '2026-03-25', '2026-03-26', '2026-03-27'].map((d) => habitLog(water, d)),
    focusSessions: [focus('2026-03-24', 60, { taskId: a.id }), focus('2026-03-25', 30, { taskId: b.id }), focus('2026-03-29', 20, { taskId: c.id })],
    dayNotes: [note('2026-03-25', 'Line one\nLine two')],
  });
}

const titles = (tasks: readonly Task[]) => tasks.map((t) => t.title);

describe('a week in review', () => {
  it('counts what was done in the window and what needs tidying', () => {
    const review = computeReview(weekFixture(), WEEK, 'week', NOW);
    expect(titles(review.completed)).toEqual(['Pay bills', 'Plan trip', 'Write report']);
    expect(review.habits.map((h) => [h.habit.name, h.done, h.due])).toEqual([['Water', 5, 7]]);
    expect([review.focusMinutes, review.focusSessions]).toEqual([110, 3]);
    // Tasks 15 + 10 + 10, five habit days, and 12 + 6 + 4 for whole five minutes of focus.
    expect(review.xpEarned).toBe(35 + 25 + 22);
    expect(titles(review.overdue)).toEqual(['Call the bank']);
    expect(titles(review.unscheduled)).toEqual(['Someday idea']);
    expect(titles(review.stale)).toEqual(['Someday idea']);
    expect(titles(review.upcoming)).toEqual(['Dentist']);
    expect(review.lines.map((l) => l.text)).toEqual(['Line one\nLine two']);
    expect(review.estimates?.verdict).toBe('right');
    expect(review.headline).toBe('You completed 3 tasks last week, 110 minutes of focus, and 0 of 1 habits met. 1 overdue task to sort out.');
  });

  it("reads habit days from the store's record maps as from plain ones", () => {
    const state = weekFixture();
    const water = [...state.habits.values()][0]!;
    // Another device's later untick of a done day, a deleted tick and a tick the day after the window.
    const later = [{ ...habitLog(water, '2026-03-27', 0), updatedAt: at('2026-03-28') }, { ...habitLog(water, '2026-03-28'), deleted: true }, habitLog(water, '2026-03-30')];
    const logs = new Map([...state.habitLogs, ...later.map((l) => [l.id, l] as const)]);
    const held = { ...state, habits: RecordMap.from(state.habits), habitLogs: RecordMap.from(logs) };
    const shown = (review: Review) => review.habits.map((h) => [h.habit.name, h.done, h.due]);
    expect(shown(computeReview(held, WEEK, 'week', NOW))).toEqual([['Water', 4, 7]]);
    expect(shown(computeReview({ ...state, habitLogs: logs }, WEEK, 'week', NOW))).toEqual([['Water', 4, 7]]);
  });

  it('places open tasks of a record map reviewed before as afresh, on a later day and week', () => {
    const made = { createdAt: at('2026-03-01'), updatedAt: at('2026-03-01') };
    const state = stateOf({
      tasks: [
        task('All day', { ...made, updatedAt: at('2026-03-10'), due: { date: '2026-04-15', time: null } }),
        task('Timed', { ...made, updatedAt: at('2026-03-25'), due: { date: '2026-04-15', time: '09:00' } }),
        task('Starts later', { ...made, startDate: '2026-04-25', due: { date: '2026-04-16', time: null } }),
        task('Someday', { ...made, someday: true }),
        task('Old and postponed', { ...made, updatedAt: at('2026-02-01'), postponeCount: 4 }),
        task('Empty time', { ...made, due: { date: '2026-04-21', time: '' } }),
      ],
    });
    const held = { ...state, tasks: RecordMap.from(state.tasks) };
    const later = at('2026-04-20', '12:00');
    const week = reviewWindow(at('2026-04-20', '09:00'));
    const sections = (review: Review) => [review.overdue, review.upcoming, review.stale, review.unscheduled, review.slipping].map((tasks) => tasks.map((t) => t.title));
    expect(computeReview(held, WEEK, 'week', NOW)).toEqual(computeReview(state, WEEK, 'week', NOW));
    const again = computeReview(held, week, 'week', later);
    expect(sections(again)).toEqual([['All day', 'Timed'], ['Empty time'], ['Old and postponed', 'All day'], ['Old and postponed'], ['Old and postponed']]);
    expect(again).toEqual(computeReview(state, week, 'week', later));
  });

  it('leaves out a habit created after the window, and says who was away', () => {
    const late = habit('Stretch', { createdAt: at('2026-04-01') });
    const state = stateOf({ habits: [late], settings: { awayPeriods: [{ id: 'away0001', from: '2026-03-20', to: '2026-03-24', moved: false, createdAt: 1 }] } });
    const review = computeReview(state, WEEK, 'week', NOW);
    expect(review.habits).toEqual([]);
    expect(review.away.map((p) => [p.from, p.to])).toEqual([['2026-03-23', '2026-03-24']]);
    expect(review.headline).toMatch(/^You were away .+\. No tasks completed last week\. Nothing overdue\.$/);
  });

  it("counts a resolution's steps done in the week, imported ones too, and no deleted or earlier ones", () => {
    const runs = goal('Run', { target: 10 });
    const step = (day: string, patch: Partial<Task> = {}) => done('Run step', day, { goalId: runs.id, goalAmount: 1, ...patch });
    const state = stateOf({
      goals: [runs],
      tasks: [
        step('2026-03-24'),
        step('2026-03-29', { goalAmount: 2, importedDone: true }),
        step('2026-03-25', { deleted: true }),
        step('2026-03-20'),
        task('Open step', { goalId: runs.id, goalAmount: 5 }),
      ],
    });
    expect(computeReview(state, WEEK, 'week', NOW).progress.map((p) => [p.kind, p.title, p.made])).toEqual([['goal', 'Run', 3]]);
  });

  it('keeps tasks of device-only lists out', () => {
    const local = { id: 'local001', name: 'Here', color: '#111111', icon: null, sortOrder: 1, archived: false, deviceOnly: true, createdAt: 1, updatedAt: 1, deleted: false };
    const state = stateOf({ lists: [local], tasks: [done('Private', '2026-03-24', { listId: 'local001' }), done('Shared', '2026-03-24')] });
    expect(titles(computeReview(state, WEEK, 'week', NOW).completed)).toEqual(['Shared']);
  });
});

describe('estimates', () => {
  const candidates = (ratios: readonly number[]) => {
    const tasks = ratios.map((r, i) => task(`T${i}`, { durationMinutes: 100 }));
    return { tasks, spent: new Map(tasks.map((t, i) => [t.id, Math.round(100 * ratios[i]!)])) };
  };
  it.each([
    [[0.5, 1.0, 3.0], 'right', 1, 'Your estimates were about right, across 3 tasks.'],
    [[1.0, 1.2, 1.4, 3.0], 'longer', 1.3, 'Tasks took about 30% longer than you estimated, across 4 tasks.'],
    [[2.0, 2.5, 3.0], 'longer', 2.5, 'Tasks took about 2.5 times as long as you estimated, across 3 tasks.'],
    [[0.5, 0.6, 0.8], 'shorter', 0.6, 'Tasks took about 40% less time than you estimated, across 3 tasks.'],
  ])('%j reads %s', (ratios, verdict, ratio, sentence) => {
    const { tasks, spent } = candidates(ratios);
    const estimates = reviewEstimates(tasks, spent)!;
    expect([estimates.verdict, Math.round(estimates.ratio * 100) / 100, estimates.sentence]).toEqual([verdict, ratio, sentence]);
  });

  it('needs three measured tasks and lists at most three overruns, largest first', () => {
    expect(reviewEstimates(candidates([1, 2]).tasks, candidates([1, 2]).spent)).toBeNull();
    const { tasks, spent } = candidates([1.05, 1.2, 1.5, 2.0, 3.0]);
    expect(reviewEstimates(tasks, spent)!.overruns.map((o) => o.spent)).toEqual([300, 200, 150]);
  });
});

function walk(markdown: string): { headings: string[]; items: number; emphasis: string[] } {
  const out = { headings: [] as string[], items: 0, emphasis: [] as string[] };
  const text = (node: Node) => {
    let s = '';
    const w = node.walker();
    for (let e = w.next(); e; e = w.next()) if (e.entering && e.node.literal) s += e.node.literal;
    return s;
  };
  const w = new Parser().parse(markdown).walker();
  for (let e = w.next(); e; e = w.next()) {
    if (!e.entering) continue;
    if (e.node.type === 'heading') out.headings.push(`${e.node.level} ${text(e.node)}`);
    if (e.node.type === 'item') out.items++;
    if (e.node.type === 'emph' && e.node.parent?.type === 'paragraph' && e.node.parent.firstChild === e.node) out.emphasis.push(text(e.node));
  }
  return out;
}

const EXPORT = { name: 'Ada', export: defaultSettings().reviewExport };

describe('the review as Markdown', () => {
  it('an empty review still has its always-present sections, with their empty texts', () => {
    const review = computeReview(stateOf({}), WEEK, 'week', NOW);
    const parsed = walk(reviewMarkdown(review, NOW, EXPORT));
    expect(parsed.headings).toEqual([
      `1 Weekly review · ${formatWeekdayDate('2026-03-23')} – ${formatWeekdayDate('2026-03-29')}`,
      '2 Completed · 0',
      '2 Overdue · 0',
      '2 Unscheduled · 0',
      '2 Coming up this week · 0',
    ]);
    expect(parsed.emphasis).toEqual([
      'No tasks completed last week',
      'Nothing overdue. Nice.',
      'Open tasks with no date. Give each a day, or let it go.',
      'Nothing scheduled yet for the next seven days.',
    ]);
  });

  it('a full review reads back with one list item per line', () => {
    const review = computeReview(weekFixture(), WEEK, 'week', NOW);
    const markdown = reviewMarkdown(review, NOW, EXPORT);
    const parsed = walk(markdown);
    expect(parsed.headings.map((h) => h.replace(/ · .*$/, ''))).toEqual(['1 Weekly review', ...reviewSections(review).map((s) => `2 ${s.title}`)]);
    expect(parsed.items).toBe(reviewSections(review).reduce((n, s) => n + s.lines.length, 0));
    expect(markdown).toContain('**Ada**');
    expect(markdown).toContain('| XP earned | +82 |');
    expect(markdown).toContain(`- Line one / Line two — ${formatWeekdayDate('2026-03-25')}`);
  });

  it('a section switched off is missing from Markdown and HTML but not from the page', () => {
    const review = computeReview(weekFixture(), WEEK, 'week', NOW);
    const off = { name: null, export: { ...EXPORT.export, xp: false, sections: { ...EXPORT.export.sections, lines: false } } };
    expect(reviewSections(review).some((s) => s.key === 'lines')).toBe(true);
    expect(reviewMarkdown(review, NOW, off)).not.toContain('## Journal');
    expect(reviewMarkdown(review, NOW, off)).not.toContain('XP earned');
    expect(reviewHtml(review, NOW, off)).not.toContain('Journal');
  });
});

describe('the review as a page', () => {
  const review = (titles: string[]): Review => computeReview(stateOf({ tasks: titles.map((t) => done(t, '2026-03-24')) }), WEEK, 'week', NOW);

  it('escapes every text', () => {
    const html = reviewHtml(review(['<img src=x onerror=alert(1)> & "quoted"']), NOW, EXPORT);
    expect(html).toContain('&lt;img src=x onerror=alert(1)&gt; &amp; &quot;quoted&quot;');
    expect(html).not.toContain('<img');
  });

  it.each([
    ['#abc', '#abc'],
    ['#A1B2C3', '#A1B2C3'],
    ['red;}body{background:url(https://x)', null],
    ['#abcd', null],
    ['', null],
  ])('takes the accent %j only as a hex colour', (accent, kept) => {
    const html = reviewHtml(review([]), NOW, { ...EXPORT, accent });
    // Without a usable accent the app icon's top colour stands in.
    expect(html).toContain(`.value{font-size:24px;color:${kept ?? '#3b82f6'}}`);
    expect(html).not.toContain('background:url(');
  });
});

describe('amounts in the language of the page', () => {
  afterEach(() => setLocale('en', EN_MESSAGES));
  const language = (tag: string) => setLocale(tag, tag === 'de' ? german : EN_MESSAGES);

  it.each([
    ['en', '$', 50, 200, 500, '+$50 · $200 of $500'],
    ['en', '€', 1500, 2500, 10000, '+€1,500 · €2,500 of €10,000'],
    ['en', 'pages', 1, 40, 1200, '+1 page · 40 of 1,200'],
    ['en', '', 3, 3, 10, '+3 · 3 of 10'],
    ['de', '$', 50, 200, 500, '+50 $ · 200 $ von 500 $'],
    ['de', '€', 1500, 2500, 10000, '+1.500 € · 2.500 € von 10.000 €'],
    ['de', 'Seiten', 12, 40, 1200, '+12 Seiten · 40 von 1.200'],
  ])('%s: progress of %d… in "%s" reads %s', (tag, unit, made, done, total, text) => {
    language(tag);
    expect(progressLine({ kind: 'goal', id: 'g', title: 'Save', icon: null, color: null, made, done, total, unit, fraction: done / total })).toBe(text);
  });

  const savings = () => {
    const save = goal('Save', { target: 500, unit: '$', perWeek: 10, icon: '💰', color: '#16a34a' });
    const read = goal('Read', { target: 1, kind: 'done', icon: '📚', color: 'not a colour' });
    const card = task('Pay off the card', { target: 1200, targetUnit: '€', progress: 300 });
    return stateOf({ goals: [save, read], tasks: [done('Put aside', '2026-03-24', { goalId: save.id, goalAmount: 200 }), card] });
  };

  it.each([
    ['en', ['40% · $200 of $500', 'In progress'], '+$200 · $200 of $500', '€300 of €1,200'],
    ['de', ['40 % · 200 $ von 500 $', 'In Arbeit'], '+200 $ · 200 $ von 500 $', '300 € von 1.200 €'],
  ])('%s: resolution lines carry their progress as the hint, amounts their money form', (tag, hints, made, target) => {
    language(tag);
    const review = computeReview(savings(), WEEK, 'week', NOW);
    const sections = reviewSections(review);
    const lines = sections.find((s) => s.key === 'resolutions')!.lines;
    expect(lines.map((l) => [l.text, l.hint])).toEqual([
      ['💰 Save', hints[0]],
      ['📚 Read', hints[1]],
    ]);
    expect(lines.map((l) => l.bar)).toEqual([
      { fraction: 0.4, color: '#16a34a' },
      { fraction: 0, color: 'not a colour' },
    ]);
    expect(sections.find((s) => s.key === 'progress')!.lines.map((l) => l.hint)).toEqual([made]);
    expect(sections.find((s) => s.key === 'targets')!.lines.map((l) => l.hint)).toEqual([target]);
    expect(reviewMarkdown(review, NOW, EXPORT)).toContain(`- [x] 💰 Save — ${hints[0]}`);
  });
});
