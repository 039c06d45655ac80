import { describe, expect, it } from 'vitest';
import { buildSummary, defaultSummaryOptions, formatDateRange, readSummaryOptions, summaryCsv, summaryRange, type SummaryOptions } from './summary';
import { summaryHtml } from './summaryPreview';
import { at, done, list, stateOf, task } from '../../tests/kit/reviewRecords';

// Wednesday.
const NOW = at('2026-03-25', '12:00');

describe('summary periods', () => {
  it.each([
    ['today', '2026-03-25', '2026-03-25'],
    ['yesterday', '2026-03-24', '2026-03-24'],
    ['this_week', '2026-03-23', '2026-03-29'],
    ['last_week', '2026-03-16', '2026-03-22'],
    ['this_month', '2026-03-01', '2026-03-31'],
    ['last_month', '2026-02-01', '2026-02-28'],
    ['unknown', '2026-03-25', '2026-03-25'],
  ])('%s runs from %s to %s', (preset, from, to) => {
    expect(summaryRange(preset, NOW)).toEqual({ from, to });
  });

  it('last week on a Monday is the seven days before it', () => {
    expect(summaryRange('last_week', at('2026-03-30', '08:00'))).toEqual({ from: '2026-03-23', to: '2026-03-29' });
  });
});

describe('stored options', () => {
  it.each([['not json'], ['[1,2]'], ['null'], [null]])('unreadable %j are the defaults', (stored) => {
    expect(readSummaryOptions(stored, NOW)).toEqual(defaultSummaryOptions(NOW));
  });

  it('merge over the defaults field by field, keep a custom range and swap it when reversed', () => {
    const stored = JSON.stringify({ preset: 'custom', from: '2026-03-10', to: '2026-03-01', fields: { notes: true, tags: 'yes' }, status: 'odd' });
    const options = readSummaryOptions(stored, NOW);
    expect([options.from, options.to, options.status]).toEqual(['2026-03-01', '2026-03-10', 'all']);
    expect(options.fields).toEqual({ date: true, list: true, tags: true, priority: false, notes: true, subtasks: false });
  });

  it('recompute the range of a preset for today', () => {
    const options = readSummaryOptions(JSON.stringify({ preset: 'last_week', from: '2020-01-01', to: '2020-01-07' }), NOW);
    expect([options.from, options.to]).toEqual(['2026-03-16', '2026-03-22']);
  });
});

describe('the summary', () => {
  const options = (patch: Partial<SummaryOptions> = {}): SummaryOptions => ({ ...defaultSummaryOptions(NOW), ...patch });

  it('of an empty week is the title and the nothing line', () => {
    expect(buildSummary(stateOf({}), options({ title: 'My week' }), NOW).markdown).toBe('# My week\n\n_Nothing to report for this period._\n');
  });

  it('groups by list under "###" blocks and leaves the list out of each line', () => {
    const home = list('Home');
    const state = stateOf({
      lists: [home],
      tasks: [
        done('Wash car', '2026-03-24', { listId: home.id, tags: ['car'] }),
        done('Read', '2026-03-23'),
        task('Pay rent', { due: { date: '2026-03-26', time: '17:30' }, listId: home.id, priority: 3 }),
      ],
    });
    const summary = buildSummary(state, options({ groupBy: 'list', title: 'W', fields: { date: true, list: true, tags: true, priority: true, notes: false, subtasks: false } }), NOW);
    expect(summary.markdown.split('\n')).toEqual([
      '# W',
      '',
      '## Completed',
      '',
      '### Home',
      '',
      expect.stringMatching(/^- \(.+\) Wash car #car$/),
      '',
      '### Inbox',
      '',
      expect.stringMatching(/^- \(.+\) Read$/),
      '',
      '## Undone',
      '',
      '### Home',
      '',
      expect.stringMatching(/^- \(planned .+ 5:30\s?PM\) Pay rent \(High priority\)$/),
      '',
    ]);
  });

  it('groups by whole dates in date order: the same day of two years is two groups', () => {
    const state = stateOf({
      tasks: [
        task('Renew passport', { due: { date: '2026-03-05', time: null } }),
        task('File taxes', { due: { date: '2025-03-05', time: null } }),
        task('Call bank', { due: { date: '2026-03-01', time: null } }),
        task('Book flights', { due: { date: '2025-03-05', time: null } }),
      ],
    });
    const md = buildSummary(state, options({ groupBy: 'date', status: 'open', title: 'D', from: '2026-03-01', to: '2026-03-07' }), NOW).markdown;
    const headings = md.split('\n').filter((line) => line.startsWith('### '));
    expect(headings).toEqual(['### Mar 5, 2025', '### Mar 1', '### Mar 5']);
    expect(md).toMatch(/### Mar 5, 2025\n\n- File taxes\n- Book flights\n/);
  });

  it('writes one flat "Tasks" section with subtasks and notes when asked', () => {
    const t = done('Pack', '2026-03-24', { subtasks: [{ id: 's1', title: 'Socks', done: true } as never, { id: 's2', title: 'Hat', done: false } as never], notes: 'two\nlines' });
    const md = buildSummary(
      stateOf({ tasks: [t] }),
      options({ groupBy: 'none', title: 'X', fields: { date: false, list: true, tags: true, priority: false, notes: true, subtasks: true } }),
      NOW,
    ).markdown;
    expect(md).toBe('# X\n\n## Tasks\n\n- Pack\n  - [x] Socks\n  - [ ] Hat\n  > two\n  > lines\n');
  });

  it('as CSV guards formulas and ends every row with CR LF', () => {
    const state = stateOf({ tasks: [done('=HYPERLINK("x")', '2026-03-24', { durationMinutes: 15, notes: 'a\nb' })] });
    const opts = options();
    const csv = summaryCsv(buildSummary(state, opts, NOW), state, opts);
    const rows = csv.split('\r\n');
    expect(rows[0]).toBe('Section,Title,List,Completed on,Date,Tags,Priority,Time spent (minutes),Estimate (minutes),Description');
    expect(rows[1]).toBe(`Completed,"'=HYPERLINK(""x"")",Inbox,2026-03-24,,,,,15,a · b`);
    expect(csv.endsWith('\r\n')).toBe(true);
  });
});

describe('dates and the preview', () => {
  it.each([
    ['2026-03-24', '2026-03-24', '24 Mar 2026'],
    ['2026-03-23', '2026-03-29', '23 Mar – 29 Mar 2026'],
    ['2025-12-29', '2026-01-04', '29 Dec 2025 – 4 Jan 2026'],
  ])('%s to %s reads %s in English', (from, to, text) => {
    expect(formatDateRange(from, to)).toBe(text);
  });

  it('escapes the text before adding its own markup', () => {
    expect(summaryHtml('# A <b>\n\n- [x] **done** & <script>\n  - [ ] _sub_\n  > quote')).toBe(
      '<h1>A &lt;b&gt;</h1><ul><li>☑ <strong>done</strong> &amp; &lt;script&gt;</li><li class="nested">☐ <em>sub</em></li></ul><blockquote>quote</blockquote>',
    );
  });
});
