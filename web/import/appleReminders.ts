import { allDayOffset } from '../reminders';
import { cellReader, dataRows, findHeader, parseCsv } from './csv';
import { instantOf, parseDateTime } from './dates';
import { fileDayFirst } from './outlook';
import { importedTask, importTags, notAnExport, parseBool, resultOf, splitCell, Warnings, withoutBom, wordPriority } from './reading';
import { recurrenceFromRrule } from './rrule';
import type { ImportedTask, ImportOptions, ImportResult } from './types';

const DUE = ['due date', 'due', 'due_date', 'duedate'];
const DONE = ['completed', 'is completed', 'is_completed', 'done'];
const COMPLETED_AT = ['completion date', 'completed date', 'completed at', 'completion_date'];

/** Reminders exported to CSV by a shortcut or a helper app: one row per reminder. */
export function importAppleRemindersCsv(text: string, options: ImportOptions = {}): ImportResult {
  const now = options.now ?? Date.now();
  const rows = parseCsv(withoutBom(text));
  const header = findHeader(rows, (n) => n.has('title') || n.has('name'));
  if (!header) return notAnExport('import.notARemindersCsv');
  const read = { dayFirst: fileDayFirst(rows, header, [...DUE, ...COMPLETED_AT]), now };
  const warnings = new Warnings();
  const tasks: ImportedTask[] = [];
  for (const { row, number } of dataRows(rows, header)) {
    const cell = cellReader(header, row);
    const title = cell('title', 'name');
    if (title === '') {
      warnings.row(number, 'import.rowReminderNoTitle');
      continue;
    }
    const task = importedTask(title, cell('list', 'list name') || (options.listName ?? null));
    const dueText = cell(...DUE);
    task.due = parseDateTime(dueText, read);
    if (dueText && !task.due) warnings.row(number, 'import.rowBadDate', { value: dueText });
    const completedAt = parseDateTime(cell(...COMPLETED_AT), read);
    const flag = parseBool(cell(...DONE));
    if (flag ?? completedAt !== null) {
      task.status = 'done';
      task.completedAt = completedAt ? instantOf(completedAt) : now;
    }
    const url = cell('url');
    const notes = cell('notes');
    task.notes = url && !notes.includes(url) ? (notes ? `${notes}\n${url}` : url) : notes;
    const flagged = parseBool(cell('flagged', 'is flagged')) === true;
    task.tags = importTags([...splitCell(cell('tags'), /[,;\s]/), ...(flagged ? ['flagged'] : [])]);
    task.priority = wordPriority(cell('priority'));
    const rule = cell('recurrence', 'repeat', 'rrule');
    if (rule) task.recurrence = recurrenceFromRrule(rule, task.due?.date);
    if (task.status === 'open' && task.due) task.reminders = [task.due.time !== null ? 0 : allDayOffset(0, '09:00')];
    tasks.push(task);
  }
  return resultOf(tasks, warnings);
}
