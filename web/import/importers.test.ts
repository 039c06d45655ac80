import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { detectImportSource, importFrom, importGoogleKeepFiles, importTodoistCsvFiles, overridesChosenSource } from '.';
import type { ImportedTask, ImportResult, ImportSourceId } from './types';
import { csvFilesInZip } from './zip';

const NOW = Date.UTC(2026, 2, 1, 12);
const FIXTURES = join(process.cwd(), 'web/import/fixtures');
const fixture = (name: string) => readFileSync(join(FIXTURES, name), 'utf8');

/** A task as one row of a table: what a reader looks at when the import went right. */
function row(t: ImportedTask) {
  const due = t.due ? `${t.due.date}${t.due.time ? ` ${t.due.time}` : ''}` : '';
  const subtasks = t.subtasks.map((s) => `${s.done ? '[x]' : '[ ]'} ${s.title}`).join('; ');
  const repeat = t.recurrence ? `${t.recurrence.freq}/${t.recurrence.interval}${t.recurrence.byWeekday ? ` ${t.recurrence.byWeekday.join(',')}` : ''}` : '';
  const done = t.status === 'done' ? new Date(t.completedAt!).toISOString().slice(0, 16) : '';
  return [t.title, t.listName, due, done, t.priority, t.tags.join(','), subtasks, repeat, (t.reminders ?? []).join(','), t.notes];
}

const rows = (r: ImportResult) => r.tasks.map(row);

describe('readers of each source', () => {
  it('reads a backup with a preamble, a byte-order mark, CRLF, quoted line breaks, subtasks by parent and checklists', () => {
    const result = importFrom('ticktick', fixture('ticktick.csv'), { now: NOW });
    expect(rows(result)).toEqual([
      ['Plan trip', 'Travel', '2026-03-10 09:00', '', 2, '', '[ ] Book flights; [x] Book hotel', '', '30', ''],
      ['Water plants', 'Chores', '2026-03-07', '', 0, 'home,garden', '', 'weekly/1 6', '-540', ''],
      ['Buy "good" coffee', null, '', '', 3, '', '[ ] Beans; [x] Filter', '', '', 'Mind the roast'],
      ['Send report', 'Work', '', '2026-02-28T17:30', 1, '', '', '', '', ''],
    ]);
    expect(result.skipped).toBe(1);
    expect(result.lists).toEqual(['Travel', 'Chores', 'Work']);
  });

  it('reads project files: repeats in words, subtasks by indent, comments, @labels, and bad rows as warnings', () => {
    const result = importTodoistCsvFiles([{ name: 'Writing [2287].csv', text: fixture('Writing [2287].csv') }], { now: NOW });
    expect(rows(result)).toEqual([
      ['Call the bank', 'Writing', '2026-03-02', '', 3, 'phone,errands', '', 'weekly/2', '', 'Ask about "fees"'],
      ['Write chapter', 'Writing', '2026-03-13 14:00', '', 2, '', '[ ] Outline', '', '', 'Draft, then edit\nOutline: First pass\nOutline: Keep it short'],
      ['Stretch', 'Writing', '2026-03-02 07:00', '', 1, '', '', 'weekdays/1', '', ''],
      ['Mystery date', 'Writing', '', '', 0, '', '', '', '', ''],
    ]);
    expect(result.tasks[1]!.deadline).toEqual({ date: '2026-03-20', time: null });
    expect(result.warnings).toEqual(['Row 9: a task without text was left out.', 'Row 10: the date “whenever it suits” could not be read; the task has no date.']);
  });

  it('reads a zip of project files, one list per file, warnings named by file', () => {
    const entries = csvFilesInZip(new Uint8Array(readFileSync(join(FIXTURES, 'todoist.zip'))));
    if (!Array.isArray(entries)) throw new Error('not read');
    const files = entries.map(({ name, bytes }) => ({ name, text: new TextDecoder().decode(bytes) }));
    expect(files.map((f) => f.name)).toEqual(['Writing [2287].csv', 'Home [991].csv']);
    const result = importTodoistCsvFiles(files, { now: NOW });
    expect(result.lists).toEqual(['Writing', 'Home']);
    expect(result.warnings[0]).toMatch(/^Writing \[2287\]\.csv: Row 9/);
    expect(csvFilesInZip(new TextEncoder().encode('PK\u0003\u0004 not really'))).toBeNull();
  });

  it('reads a mail program task list day first for the whole file, with reminders, completion and categories', () => {
    const result = importFrom('microsoft-todo', fixture('outlook.csv'), { now: NOW });
    expect(rows(result)).toEqual([
      // The reminder a day before an all-day due at 09:00.
      ['Pay rent', null, '2026-02-13', '', 3, 'money', '', '', '900', 'Standing order\ncheck amount'],
      ['Renew passport', null, '2026-04-03', '', 0, '', '', '', '', ''],
      ['File taxes', null, '2026-02-01', '2026-02-05T00:00', 1, 'money,admin', '', '', '', ''],
    ]);
    expect(result.warnings).toEqual(['Row 5: a task without a subject was left out.']);
  });

  it('reads reminders with URLs, flags, priority marks and completion dates', () => {
    expect(rows(importFrom('apple-reminders', fixture('reminders.csv'), { now: NOW }))).toEqual([
      ['Dentist', 'Health', '2026-03-05 10:30', '', 3, 'flagged', '', '', '0', 'Bring card\nhttps://dentist.example'],
      ['Vitamins', 'Health', '2026-03-06', '', 1, 'daily', '', '', '-540', ''],
      ['Old errand', 'Errands', '', '2026-01-15T12:00', 0, '', '', '', '', ''],
    ]);
  });

  it('reads the CSV form with cancelled rows and the deadline note, and the text form by indentation', () => {
    const csv = importFrom('things', fixture('things.csv'), { now: NOW });
    expect(rows(csv)).toEqual([
      ['Pack bags', 'Holiday', '2026-03-09', '', 0, 'travel,trip', '[x] Passport; [ ] Charger', '', '', ''],
      ['Book table', 'Holiday', '', '', 0, '', '', '', '', ''],
      ['Fix bike', 'Garage', '', '2026-03-01T12:00', 0, 'bike,repair', '', '', '', ''],
    ]);
    expect(csv.skipped).toBe(1);
    expect(csv.warnings).toEqual(['1 cancelled to-do was left out.', '1 to-do has a deadline but no When, so it has a deadline and no day planned yet.']);
    expect(rows(importFrom('things', fixture('things.txt'), { now: NOW }))).toEqual([
      ['Pack bags', 'Holiday', '2026-03-09', '', 0, '', '[ ] Passport; [x] Charger', '', '', 'check the weather'],
      ['Book table', 'Holiday', '', '', 0, '', '', '', '', ''],
      ['Fix bike', 'Home', '', '', 0, '', '', '', '', ''],
    ]);
  });

  it('reads a list export with statuses and subtasks split at semicolons', () => {
    expect(rows(importFrom('anydo', fixture('anydo.csv'), { now: NOW }))).toEqual([
      ['Buy milk', 'Groceries', '2026-03-02 18:00', '', 0, '', '', '', '0', ''],
      ['Clean garage', 'Home', '', '2026-03-01T12:00', 0, '', '[ ] Sweep; [ ] Sort boxes', '', '', 'Finally'],
    ]);
  });

  it('reads task lists in position order, children as subtasks, deleted and untitled items left out', () => {
    const result = importFrom('google-tasks', fixture('Tasks.json'), { now: NOW });
    expect(rows(result)).toEqual([
      ['Post parcel', 'Errands', '', '2026-02-02T11:00', 0, '', '[x] Tape', '', '', ''],
      ['Buy stamps', 'Errands', '2026-03-03', '', 0, '', '', '', '', 'At the post office'],
    ]);
    expect(result.skipped).toBe(2);
  });

  it('reads notes: checklists as lists of tasks, text notes as one task, trashed ones left out', () => {
    const names = ['Baking.json', 'Call grandma.json', 'Thrown away.json', 'Baking.html'];
    const result = importGoogleKeepFiles(
      names.map((name) => ({ name, text: name.endsWith('.html') ? '<html></html>' : fixture(name) })),
      { now: NOW },
    );
    expect(rows(result)).toEqual([
      ['Eggs', 'Baking', '', '', 0, 'kitchen', '', '', '', ''],
      ['Flour', 'Baking', '', '2026-02-26T10:00', 0, 'kitchen', '', '', '', ''],
      ['Call grandma', 'Google Keep', '', '', 0, '', '', '', '', 'Ask about the recipe'],
    ]);
    expect(result.skipped).toBe(1);
    expect(importGoogleKeepFiles([{ name: 'x.json', text: '{}' }]).warnings).toEqual(['x.json is not a Google Keep note.', 'None of these files is a Google Keep note.']);
  });

  it.each<[ImportSourceId, string]>([
    ['ticktick', 'This is not a TickTick backup: no row names the columns "Title" and "List Name".'],
    ['todoist', 'This is not a Todoist export: no row names the columns "TYPE" and "CONTENT".'],
    ['microsoft-todo', 'This is not a task list in CSV form: no row names a subject or title column beside a due date, status or completed column.'],
    ['apple-reminders', 'This is not a reminders file: no row names a "Title" or "Name" column.'],
    ['google-tasks', 'This is not a Google Tasks file: it holds no task lists.'],
  ])('a file %s does not write gives one warning and nothing else', (source, warning) => {
    expect(importFrom(source, 'a;b\n1;2\n')).toMatchObject({ tasks: [], warnings: [warning] });
  });

  it('lists ten warnings and counts the rest', () => {
    const text = `Subject,Due Date\n${Array.from({ length: 14 }, (_, i) => `Task ${i},31/02/2026`).join('\n')}`;
    const { warnings, tasks } = importFrom('microsoft-todo', text);
    expect(tasks).toHaveLength(14);
    expect(warnings).toHaveLength(11);
    expect(warnings.at(-1)).toBe('…and 4 more');
  });
});

describe('recognising the source', () => {
  it.each<[string, string, ImportSourceId | null]>([
    ['ticktick.csv', 'ticktick.csv', 'ticktick'],
    ['Writing [2287].csv', 'Writing [2287].csv', 'todoist'],
    ['outlook.csv', 'tasks.csv', 'microsoft-todo'],
    ['reminders.csv', 'r.csv', 'apple-reminders'],
    ['things.csv', 'export.csv', 'things'],
    ['things.txt', 'list.txt', 'things'],
    ['anydo.csv', 'anydo-export.csv', 'anydo'],
    // Without the name, the same columns are those of a reminders file.
    ['anydo.csv', 'tasks.csv', 'apple-reminders'],
    ['Tasks.json', 'Tasks.json', 'google-tasks'],
    ['Baking.json', 'Baking.json', 'google-keep'],
  ])('%s named %s is %s', (file, name, source) => {
    expect(detectImportSource(fixture(file), name)).toBe(source);
  });

  it.each<[ImportSourceId, ImportSourceId | null, boolean]>([
    ['ticktick', 'todoist', true],
    ['todoist', 'todoist', false],
    ['list', 'things', false],
    ['anydo', 'things', false],
    ['ticktick', 'things', true],
    ['ticktick', null, false],
  ])('chosen %s, detected %s: replaced %s', (chosen, detected, replaced) => {
    expect(overridesChosenSource(chosen, detected)).toBe(replaced);
  });
});
