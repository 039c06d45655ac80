import { cellReader, dataRows, findHeader, parseCsv, type CsvHeader } from './csv';
import { TEXT_HEADER_ROWS } from './constants';
import { instantOf, parseDateTime } from './dates';
import { fileDayFirst } from './outlook';
import { importedTask, importTags, parseBool, resultOf, splitCell, Warnings, withoutBom, wordPriority } from './reading';
import { importText } from './textImport';
import { checklistSubtasks } from './things';
import type { ImportedTask, ImportOptions, ImportResult } from './types';

const TITLES = ['title', 'task', 'task name', 'task title', 'name', 'content', 'item'];
const DUE = ['due date', 'due', 'date', 'due_date', 'reminder', 'reminder date', 'reminder time'];
const STATUS = ['status', 'completed', 'is completed', 'done', 'checked', 'state'];
const COMPLETED_AT = ['completed date', 'completion date', 'completed at', 'completed on', 'done date', 'archived date', 'archived at'];

function anyDoHeader(rows: readonly string[][]): CsvHeader | null {
  const first = rows[0];
  if (first && first.length === 1 && TITLES.includes(first[0]!.trim().toLowerCase())) {
    return { index: 0, columns: new Map([[first[0]!.trim().toLowerCase(), 0]]) };
  }
  return findHeader(rows, (n) => TITLES.some((c) => n.has(c)), TEXT_HEADER_ROWS);
}

function isDone(status: string): boolean {
  return parseBool(status) === true || /^(checked|archived|done|complete)/i.test(status.trim());
}

/** That program's CSV export when a header row is found, else its plain-text list. */
export function importAnyDo(text: string, options: ImportOptions = {}): ImportResult {
  const clean = withoutBom(text);
  const rows = parseCsv(clean);
  const header = anyDoHeader(rows);
  if (!header) return importText(clean, options);
  const now = options.now ?? Date.now();
  const read = { dayFirst: fileDayFirst(rows, header, [...DUE, ...COMPLETED_AT]), now };
  const warnings = new Warnings();
  const tasks: ImportedTask[] = [];
  for (const { row, number } of dataRows(rows, header)) {
    const cell = cellReader(header, row);
    const title = cell(...TITLES);
    if (title === '') {
      warnings.row(number, 'import.rowNoTitle');
      continue;
    }
    const task = importedTask(title, cell('list', 'list name', 'category', 'category name', 'folder', 'project', 'board', 'section', 'column') || (options.listName ?? null));
    const dueText = cell(...DUE);
    task.due = parseDateTime(dueText, read);
    if (dueText && !task.due) warnings.row(number, 'import.rowBadDate', { value: dueText });
    const status = cell(...STATUS);
    const completedAt = parseDateTime(cell(...COMPLETED_AT), read);
    if (status ? isDone(status) : completedAt !== null) {
      task.status = 'done';
      task.completedAt = completedAt ? instantOf(completedAt) : now;
    }
    task.notes = cell('notes', 'note', 'description', 'details');
    task.tags = importTags(splitCell(cell('tags', 'labels', 'label', 'tag'), /[,;]/));
    task.priority = wordPriority(cell('priority', 'importance'));
    task.subtasks = checklistSubtasks(cell('subtasks', 'sub tasks', 'sub-tasks', 'checklist'), /\r\n|\r|\n|;|\|/);
    if (task.status === 'open' && task.due?.time) task.reminders = [0];
    tasks.push(task);
  }
  return resultOf(tasks, warnings);
}
