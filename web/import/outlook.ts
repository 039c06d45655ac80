import { cellReader, dataRows, findHeader, parseCsv, type CsvHeader } from './csv';
import { dayFirstOf, dueWithReminder, instantOf, parseDateTime, type DateTime } from './dates';
import { importedTask, importTags, notAnExport, parseBool, resultOf, splitCell, Warnings, withoutBom, wordPriority } from './reading';
import type { ImportedTask, ImportOptions, ImportResult } from './types';

const DATE_COLUMNS = ['due date', 'due', 'start date', 'reminder date', 'date completed', 'completed date', 'completion date', 'completed'];

/** Whether the file writes day before month, from all its date columns. */
export function fileDayFirst(rows: readonly string[][], header: CsvHeader, columns: readonly string[] = DATE_COLUMNS): boolean {
  const at = columns.flatMap((c) => header.columns.get(c) ?? []);
  return dayFirstOf(dataRows(rows, header).flatMap(({ row }) => at.map((i) => row[i] ?? '')));
}

/** A task list saved as CSV by the mail program of that maker, or a To Do list written the same way. */
export function importMicrosoftToDoCsv(text: string, options: ImportOptions = {}): ImportResult {
  const now = options.now ?? Date.now();
  const rows = parseCsv(withoutBom(text));
  const header = findHeader(rows, (n) => (n.has('subject') || n.has('title')) && ['due date', 'due', 'status', 'completed', '% complete'].some((c) => n.has(c)));
  if (!header) return notAnExport('import.notAnOutlookCsv');
  const read = { dayFirst: fileDayFirst(rows, header), now };
  const warnings = new Warnings();
  const tasks: ImportedTask[] = [];
  for (const { row, number } of dataRows(rows, header)) {
    const cell = cellReader(header, row);
    const title = cell('subject', 'title');
    if (title === '') {
      warnings.row(number, 'import.rowNoSubject');
      continue;
    }
    const task = importedTask(title, cell('folder', 'list', 'list name') || (options.listName ?? null));
    const dueText = cell('due date', 'due') || cell('start date');
    let due = parseDateTime(dueText, read);
    if (dueText && !due) warnings.row(number, 'import.rowBadDate', { value: dueText });
    const reminderOn = parseBool(cell('reminder on/off', 'reminder')) === true;
    if (reminderOn) {
      const day = parseDateTime(cell('reminder date'), read);
      const time = parseDateTime(`${day?.date ?? ''} ${cell('reminder time')}`, read);
      const reminder: DateTime | null = time ?? day;
      const placed = dueWithReminder(due, reminder, now);
      due = placed.due;
      if (placed.reminders.length > 0) task.reminders = placed.reminders;
    }
    task.due = due;
    const completedCell = cell('completed', 'is completed');
    const completedFlag = parseBool(completedCell);
    const completedDate = completedFlag === null ? parseDateTime(completedCell, read) : null;
    const status = cell('status').toLowerCase();
    const done = completedFlag === true || completedDate !== null || status === 'complete' || status === 'completed' || cell('% complete').replace('%', '') === '100';
    if (done) {
      const at = parseDateTime(cell('date completed', 'completed date', 'completion date'), read) ?? completedDate;
      task.status = 'done';
      task.completedAt = at ? instantOf(at) : now;
    }
    task.priority = wordPriority(cell('priority', 'importance'));
    task.notes = cell('notes', 'body', 'description');
    task.tags = importTags(splitCell(cell('categories', 'tags'), /[,;]/));
    tasks.push(task);
  }
  return resultOf(tasks, warnings);
}
