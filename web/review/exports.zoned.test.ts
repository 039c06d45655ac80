import { parse } from 'csv-parse/sync';
import { describe, expect, it, vi } from 'vitest';
import { formatTime, formatTimeRange, toCsv, toDateStr, toTimeStr, type Tag } from '../model';
import { at, done, list, task } from '../../tests/kit/reviewRecords';
import { daysAroundClockChanges } from '../../tests/kit/clockChanges';
import { seededRandom } from '../../tests/kit/random';
import { listExportFileName, listForExport, listMarkdown, listText } from './listExport';
import { bucketPostcardHtml, printableDayHtml } from './printables';
import { openHtmlForPrinting, setExportPorts, type ExportPorts } from './saving';
import { TASK_CSV_HEADER, exportTasksCsv, localIsoTime, localIsoTimes, tasksExportFileName } from './taskCsv';
import { printableDayFileName, reviewFileName } from './exportActions';
import { yearReviewFileName } from './yearReviewText';
import { RecordMap } from '../store';

const NOW = at('2026-03-12', '14:05');
const readBack = (text: string): string[][] => parse(text, { relax_column_count: false, bom: false }) as string[][];

function tag(name: string, deleted = false): Tag {
  return { id: `tag-${name}`, name, color: '#000000', createdAt: 1, updatedAt: 1, deleted };
}

describe('local ISO times of a whole export', () => {
  it('read the same as one Date per instant, around the clock changes and across two centuries', () => {
    const random = seededRandom(11);
    const instants: number[] = [];
    // Every seven minutes and a second over the days around each change, in order as an export
    // of tasks made one after another would ask.
    for (const day of daysAroundClockChanges()) for (let t = at(day, '00:00'); t < at(day, '00:00') + 86_400_000; t += 421_000) instants.push(t);
    // Then anywhere, with milliseconds, before 1970 too, in no order at all.
    for (let i = 0; i < 5000; i++) instants.push(Math.floor((random() * 200 - 70) * 365.25 * 86_400_000) + Math.floor(random() * 1000));
    instants.push(0, -1, 8.64e15, NaN);
    const isoTime = localIsoTimes();
    expect(instants.map(isoTime)).toEqual(instants.map(localIsoTime));
  });
});

describe('CSV cells read back by an independent parser', () => {
  it('keep quotes, commas, line breaks and guarded formulas cell for cell', () => {
    const rows = [
      ['plain', 'say "hi", then leave', 'two\nlines', 'cr\r\nlf', '=SUM(A1:A3)', '+1', '-x', '@me', 42, -5, null, ''],
      ['"', ',', '\n', "'", ' spaced ', '', '', '', '', '', '', ''],
    ];
    expect(readBack(toCsv(rows))).toEqual([
      ['plain', 'say "hi", then leave', 'two\nlines', 'cr\r\nlf', "'=SUM(A1:A3)", "'+1", "'-x", "'@me", '42', '-5', '', ''],
      ['"', ',', '\n', "'", ' spaced ', '', '', '', '', '', '', ''],
    ]);
  });
});

describe('exportTasksCsv', () => {
  const home = list('Home');
  const admin = list('Admin');
  const gone = list('Gone', { deleted: true });
  const tasks = [
    task('In gone list', { listId: gone.id, sortOrder: 1 }),
    task('Home second', { listId: home.id, sortOrder: 2 }),
    task('=HYPERLINK("x")', {
      listId: home.id,
      sortOrder: 1,
      notes: 'line one\nline, two',
      tags: ['work', 'old', 'Work'],
      priority: 3,
      due: { date: '2026-03-14', time: '09:30' },
      deadline: { date: '2026-03-20', time: null },
      recurrence: { freq: 'weekly', interval: 1 },
      durationMinutes: 45,
      target: 10,
      targetUnit: 'pages',
      progress: null,
      subtasks: [
        { id: 'a', title: 'first', done: true },
        { id: 'b', title: 'second | part', done: false },
      ],
    }),
    done('Filed', '2026-03-12', { listId: admin.id, completedAt: NOW, createdAt: at('2026-03-01', '08:00'), priority: 9 as never }),
    task('Inbox later', { sortOrder: 5, createdAt: 2 }),
    task('Inbox first', { sortOrder: 5, createdAt: 1 }),
    task('Deleted', { deleted: true }),
  ];
  const rows = readBack(exportTasksCsv({ tasks, lists: [home, admin, gone], tags: [tag('work'), tag('old', true)] }));

  it('writes the fixed header and one row per live task, ordered by list, then place, then age', () => {
    expect(rows[0]).toEqual([...TASK_CSV_HEADER]);
    expect(rows.slice(1).map((r) => [r[0], r[2]])).toEqual([
      ['Inbox first', 'Inbox'],
      ['Inbox later', 'Inbox'],
      ['Filed', 'Admin'],
      ['\'=HYPERLINK("x")', 'Home'],
      ['Home second', 'Home'],
      ['In gone list', ''],
    ]);
  });

  it("reads the store's own maps as it reads arrays", () => {
    const keyed = <T extends { id: string }>(records: readonly T[]) => RecordMap.from<T>(records.map((r): [string, T] => [r.id, r]));
    expect(readBack(exportTasksCsv({ tasks: keyed(tasks), lists: keyed([home, admin, gone]), tags: keyed([tag('work'), tag('old', true)]) }))).toEqual(rows);
  });

  it('orders many ties as one comparison of list, place and age would, the store order last', () => {
    const random = seededRandom(5);
    // More rows than the writer joins at a time, so none is lost or repeated where two batches meet.
    const many = Array.from({ length: 2500 }, (_, i) =>
      task(`T${i}`, { listId: [null, home.id, admin.id, gone.id][Math.floor(random() * 4)]!, sortOrder: Math.floor(random() * 4), createdAt: Math.floor(random() * 4) }),
    );
    const rank = (t: (typeof many)[number]) => (t.listId === null ? 0 : t.listId === admin.id ? 1 : t.listId === home.id ? 2 : 3);
    const expected = [...many].sort((a, b) => rank(a) - rank(b) || a.sortOrder - b.sortOrder || a.createdAt - b.createdAt).map((t) => t.title);
    expect(
      readBack(exportTasksCsv({ tasks: many, lists: [home, admin], tags: [] }))
        .slice(1)
        .map((r) => r[0]),
    ).toEqual(expected);
  });

  it('writes a due fixed to New York at the local day and time', () => {
    // 23:30 in New York on the 11th is 03:30 UTC on the 12th.
    const instant = Date.parse('2026-03-12T03:30Z');
    const [, row] = readBack(exportTasksCsv({ tasks: [task('Call Ada', { due: { date: '2026-03-11', time: '23:30', tz: 'America/New_York' } })], lists: [], tags: [] }));
    const due = TASK_CSV_HEADER.indexOf('Date');
    expect(row!.slice(due, due + 2)).toEqual([toDateStr(instant), toTimeStr(instant)]);
  });

  it('fills every column of a full task', () => {
    const row = Object.fromEntries(TASK_CSV_HEADER.map((name, i) => [name, rows[4]![i]]));
    expect(row).toMatchObject({
      Notes: 'line one\nline, two',
      Tags: 'work Work',
      Status: 'Open',
      Priority: 'High',
      Date: '2026-03-14',
      Time: '09:30',
      Deadline: '2026-03-20',
      'Deadline Time': '',
      'Estimate (minutes)': '45',
      Target: '10',
      'Target Unit': 'pages',
      Progress: '0',
      Subtasks: '[x] first | [ ] second | part',
      Completed: '',
    });
    expect(row.Repeat).not.toBe('');
  });

  it('writes times as local ISO 8601 with the zone offset, and unknown priorities as None', () => {
    const filed = rows[3]!;
    expect(filed.slice(4, 6)).toEqual(['Completed', 'None']);
    const [completed, created] = [filed[16]!, filed[17]!];
    expect(completed).toMatch(/^2026-03-12T14:05:00[+-]\d\d:\d\d$/);
    expect(new Date(completed).getTime()).toBe(NOW);
    expect(new Date(created).getTime()).toBe(at('2026-03-01', '08:00'));
  });
});

describe('file names', () => {
  it.each([
    ['Groceries', 'Groceries.md'],
    ['Bills: 2026/Q1?', 'Bills 2026 Q1.md'],
    ['tab\there\u0007bell', 'tabherebell.md'],
    ['<>|"*', 'Quorvane.md'],
    ['', 'Quorvane.md'],
    ['  lots   of   space  ', 'lots of space.md'],
    ['..\\..\\etc', '.. .. etc.md'],
    ['x'.repeat(300), `${'x'.repeat(80)}.md`],
  ])('a list named %j is saved as %j', (name, file) => {
    expect(listExportFileName({ name }, 'md')).toBe(file);
  });

  it.each([
    [yearReviewFileName({ year: 2026 }, 'md'), 'quorvane-year-review-2026.md'],
    [reviewFileName({ period: 'week', window: { from: '2026-03-02', to: '2026-03-08', key: '2026-03-09' } }, 'html'), 'quorvane-week-review-2026-03-02-to-2026-03-08.html'],
    [reviewFileName({ period: 'month', window: { from: '2026-02-01', to: '2026-02-28', key: '2026-03-01' } }, 'pdf'), 'quorvane-month-review-2026-02-01-to-2026-02-28.pdf'],
    [printableDayFileName('2026-03-12', 'html'), 'Quorvane 2026-03-12.html'],
    // The tasks file takes today's date in UTC: late evening in New York is already tomorrow.
    [tasksExportFileName(Date.parse('2026-12-31T23:30:00-05:00'), 'csv'), 'quorvane-export-2027-01-01.csv'],
  ])('%s', (name, expected) => {
    expect(name).toBe(expected);
  });
});

describe('a list for export', () => {
  const groceries = list('  Weekly   groceries ', { sections: [{ id: 'dairy', name: 'Dairy', sortOrder: 1 }] });
  const state = {
    lists: new Map([[groceries.id, groceries]]),
    tasks: new Map(
      [
        task('Bread', {
          listId: groceries.id,
          sortOrder: 1,
          due: { date: '2026-03-13', time: '18:00' },
          subtasks: [
            { id: 's1', title: 'Rye', done: true },
            { id: 's2', title: 'Rolls', done: false },
          ],
        }),
        task('Milk', { listId: groceries.id, sectionId: 'dairy', sortOrder: 2 }),
        task('   ', { listId: groceries.id, sortOrder: 3 }),
        done('Eggs', '2026-03-11', { listId: groceries.id, sectionId: 'dairy', subtasks: [{ id: 's3', title: 'Free range', done: false }] }),
      ].map((t) => [t.id, t]),
    ),
  };

  it('is null for a missing list and counts open and done tasks', () => {
    expect(listForExport(state, 'nope', NOW, { includeDone: false, inPlace: false })).toBeNull();
    const open = listForExport(state, groceries.id, NOW, { includeDone: false, inPlace: false })!;
    expect([open.count, open.done, open.groups.map((g) => g.section?.name ?? null)]).toEqual([3, 0, [null, 'Dairy']]);
    const all = listForExport(state, groceries.id, NOW, { includeDone: true, inPlace: false })!;
    expect([all.count, all.done]).toEqual([3, 1]);
  });

  it('writes plain text and Markdown with the shown subtasks and due hints', () => {
    const all = listForExport(state, groceries.id, NOW, { includeDone: true, inPlace: false })!;
    expect(listText(all)).toBe(['Weekly groceries', '- Bread', '  - ✓ Rye', '  - Rolls', '- Untitled', '', 'Dairy', '- Milk', '- ✓ Eggs', '  - ✓ Free range'].join('\n'));
    const open = listForExport(state, groceries.id, NOW, { includeDone: false, inPlace: false })!;
    const md = listMarkdown(open, NOW).split('\n');
    expect(md.slice(0, 9)).toEqual(['# Weekly groceries', '', expect.stringMatching(/^- \[ \] Bread _\(.+, .+\)_$/), '  - [ ] Rolls', '- [ ] Untitled', '', '## Dairy', '', '- [ ] Milk']);
    expect(md.slice(-4)).toEqual(['---', '', expect.stringMatching(/^Exported from Quorvane on /), '']);
  });
});

describe('printing through the browser', () => {
  function fakePorts(fail?: 'mkdir' | 'write' | 'open'): ExportPorts & { written: Map<string, string>; opened: string[]; toasts: string[]; made: string[] } {
    const broken = (step: string) => (fail === step ? Promise.reject(new Error(`${step} failed`)) : Promise.resolve());
    const ports = {
      written: new Map<string, string>(),
      opened: [] as string[],
      toasts: [] as string[],
      made: [] as string[],
      saveTextFile: vi.fn(() => Promise.resolve(true)),
      cacheDir: () => Promise.resolve('/home/ann/.cache/quorvane/'),
      mkdir: (path: string) => broken('mkdir').then(() => void ports.made.push(path)),
      writeTextFile: (path: string, text: string) => broken('write').then(() => void ports.written.set(path, text)),
      openPath: (path: string) => broken('open').then(() => void ports.opened.push(path)),
      toast: (text: string) => void ports.toasts.push(text),
    };
    return ports;
  }

  it('writes the page into the cache exports folder, opens it and says how to print', async () => {
    const ports = fakePorts();
    setExportPorts(ports);
    await expect(openHtmlForPrinting('Quorvane 2026-03-12.html', '<p>x</p>')).resolves.toBe(true);
    const path = '/home/ann/.cache/quorvane/exports/Quorvane 2026-03-12.html';
    expect([ports.made, [...ports.written], ports.opened, ports.toasts]).toEqual([
      ['/home/ann/.cache/quorvane/exports'],
      [[path, '<p>x</p>']],
      [path],
      ['Opened in your browser: choose Print, then Save as PDF.'],
    ]);
  });

  it.each(['mkdir', 'write', 'open'] as const)('rejects when %s fails and then claims nothing', async (step) => {
    const ports = fakePorts(step);
    setExportPorts(ports);
    await expect(openHtmlForPrinting('a.html', 'x')).rejects.toThrow(`${step} failed`);
    expect(ports.toasts).toEqual([]);
    if (step !== 'open') expect(ports.opened).toEqual([]);
  });

  it('refuses a name that would leave the folder', async () => {
    const ports = fakePorts();
    setExportPorts(ports);
    for (const name of ['../x.html', 'a/b.html', '..', '']) await expect(openHtmlForPrinting(name, 'x')).rejects.toThrow();
    expect(ports.written.size).toBe(0);
  });
});

describe('printable pages', () => {
  const text = (html: string) => new DOMParser().parseFromString(html, 'text/html');

  it('a task and a session fixed to New York print on the local day at the local time', () => {
    // 23:30 in New York on the 11th is 03:30 UTC on the 12th.
    const instant = Date.parse('2026-03-12T03:30Z');
    const day = toDateStr(instant);
    const call = task('Call Ada', { due: { date: '2026-03-11', time: '23:30', tz: 'America/New_York' } });
    const plan = task('Plan trip', { sessions: [{ id: 's1', date: '2026-03-11', time: '23:30', minutes: 30, tz: 'America/New_York' }] });
    const state = { tasks: new Map([call, plan].map((t) => [t.id, t])), lists: new Map(), habits: new Map(), habitLogs: new Map(), dayNotes: new Map() };
    const doc = text(printableDayHtml(state, day, at(day, '00:01')));
    const slots = [...doc.querySelectorAll('.items li')].flatMap((li) => (li.querySelector('.time') ? [[li.querySelector('.time')!.textContent, li.querySelector('.text')!.textContent]] : []));
    expect(slots).toEqual([
      [formatTime(toTimeStr(instant)), 'Call Ada'],
      [formatTimeRange(toTimeStr(instant), 30), 'Plan trip'],
    ]);
  });

  it('an empty day says nothing is due and still prints six ruled note lines', () => {
    const state = { tasks: new Map(), lists: new Map(), habits: new Map(), habitLogs: new Map(), dayNotes: new Map() };
    const doc = text(printableDayHtml(state, '2026-03-12', NOW));
    expect(doc.body.textContent).toContain('Nothing due today.');
    expect(doc.querySelectorAll('.notes .line')).toHaveLength(6);
  });

  it('a postcard lists the first six steps done, then how many more', () => {
    const item = list('See the Northern Lights', { bucket: true, bucketDoneAt: NOW, color: '#10b981', icon: '🌌' });
    const steps = Array.from({ length: 8 }, (_, i) => done(`Step ${i + 1}`, '2026-03-01', { completedAt: at('2026-03-01') + (8 - i) * 1000, listId: item.id }));
    const doc = text(bucketPostcardHtml(item, steps, null, undefined, NOW));
    expect([...doc.querySelectorAll('.steps li')].map((li) => li.textContent)).toEqual(['Step 8', 'Step 7', 'Step 6', 'Step 5', 'Step 4', 'Step 3']);
    expect(doc.body.textContent).toContain('and 2 more');
  });
});
