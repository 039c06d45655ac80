import type { Priority } from '../model';
import { cellReader, dataRows, findHeader, parseCsv } from './csv';
import { parseDateTime } from './dates';
import { importedTask, importTags, importListName, newSubtask, resultOf, Warnings, withoutBom } from './reading';
import { recurrenceFromRrule } from './rrule';
import { parseTodoistRecurrence } from './todoistRepeat';
import { t } from '../i18n';
import type { ImportedTask, ImportOptions, ImportResult, NamedText } from './types';

const TODOIST_PRIORITY: Record<string, Priority> = { '4': 3, '3': 2, '2': 1 };

/** A list name from an export's file name: "Errands [123456].csv" → "Errands". */
export function todoistListNameFromFile(name: string): string {
  const base = name.replace(/^.*[\\/]/, '');
  return base
    .replace(/\.csv$/i, '')
    .replace(/\s*\[\d+\]$/, '')
    .trim();
}

/** Markdown links to their text, a leading "* " off, and "@words" taken out as tags. */
function cleanContent(content: string): { title: string; tags: string[] } {
  const tags: string[] = [];
  const title = content
    .replace(/\[([^\]]*)\]\([^)]*\)/g, '$1')
    .replace(/^\*\s/, '')
    .replace(/(^|\s)@([^\s@]+)/g, (_, space: string, tag: string) => {
      tags.push(tag);
      return space;
    })
    .replace(/\s+/g, ' ')
    .trim();
  return { title, tags: importTags(tags) };
}

function appendNote(task: ImportedTask, text: string): void {
  task.notes = task.notes ? `${task.notes}\n${text}` : text;
}

/** The tasks of one project file, pushed onto `tasks`. False when the file is not an export. */
function readProject(text: string, listName: string | null, now: number, warnings: Warnings, tasks: ImportedTask[]): boolean {
  const rows = parseCsv(withoutBom(text));
  const header = findHeader(rows, (n) => n.has('type') && n.has('content'));
  if (!header) return false;
  let current: ImportedTask | null = null;
  let currentSubtask: string | null = null;
  for (const { row, number } of dataRows(rows, header)) {
    const cell = cellReader(header, row);
    const type = cell('type').toLowerCase();
    if (type === 'section' || type.startsWith('meta')) continue;
    if (type === 'note') {
      const note = cell('content');
      if (!current) warnings.row(number, 'import.rowCommentBeforeTask');
      else if (note) appendNote(current, currentSubtask === null ? note : `${currentSubtask}: ${note}`);
      continue;
    }
    if (type !== 'task') {
      warnings.row(number, 'import.rowUnknownType', { type });
      continue;
    }
    const { title, tags } = cleanContent(cell('content'));
    if (title === '') {
      warnings.row(number, 'import.rowNoText');
      continue;
    }
    const description = cell('description');
    if (Number(cell('indent')) > 1 && current) {
      current.subtasks.push(newSubtask(title));
      if (description) appendNote(current, `${title}: ${description}`);
      currentSubtask = title;
      continue;
    }
    const task = importedTask(title, listName);
    task.tags = tags;
    task.notes = description;
    task.priority = TODOIST_PRIORITY[cell('priority')] ?? 0;
    const date = cell('date');
    if (date) {
      const repeat = parseTodoistRecurrence(date, now);
      const plain = repeat ? null : parseDateTime(date, { now });
      const rule = repeat || plain ? null : recurrenceFromRrule(date);
      if (repeat) {
        task.due = repeat.due;
        task.recurrence = repeat.recurrence;
      } else if (plain) task.due = plain;
      else if (rule) task.recurrence = rule;
      else warnings.row(number, 'import.rowBadDate', { value: date });
    }
    const deadline = cell('deadline');
    if (deadline) {
      task.deadline = parseDateTime(deadline, { now });
      if (!task.deadline) warnings.row(number, 'import.rowBadDeadline', { value: deadline });
    }
    tasks.push(task);
    current = task;
    currentSubtask = null;
  }
  return true;
}

/** Several project files, one list each; warnings name their file. */
export function importTodoistCsvFiles(files: readonly NamedText[], options: ImportOptions = {}): ImportResult {
  const now = options.now ?? Date.now();
  const warnings = new Warnings();
  const tasks: ImportedTask[] = [];
  for (const file of files) {
    warnings.prefix = files.length > 1 ? `${file.name}: ` : '';
    const listName = importListName(todoistListNameFromFile(file.name)) ?? importListName(options.listName);
    if (!readProject(file.text, listName, now, warnings, tasks)) warnings.add(t('import.notATodoistExport'));
  }
  return resultOf(tasks, warnings);
}

/** One project file; its list is the given one. */
export function importTodoistCsv(text: string, options: ImportOptions = {}): ImportResult {
  const warnings = new Warnings();
  const tasks: ImportedTask[] = [];
  if (!readProject(text, importListName(options.listName), options.now ?? Date.now(), warnings, tasks)) warnings.add(t('import.notATodoistExport'));
  return resultOf(tasks, warnings);
}
