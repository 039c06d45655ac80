import { cellReader, dataRows, findHeader, parseCsv } from './csv';
import { TEXT_HEADER_ROWS } from './constants';
import { instantOf, parseDateTime } from './dates';
import { fileDayFirst } from './outlook';
import { importedTask, importTags, newSubtask, parseBool, resultOf, splitCell, Warnings, withoutBom } from './reading';
import { importText, readLine } from './textImport';
import { t } from '../i18n';
import type { ImportedTask, ImportOptions, ImportResult } from './types';

const THINGS_COLUMNS = ['notes', 'when', 'deadline', 'tags', 'project', 'area', 'status', 'start date', 'due date', 'completed', 'checklist'];
const WHEN_WORDS = new Set(['anytime', 'someday', 'evening', 'this evening', 'upcoming', 'inbox']);
const TICKS = /^(?:x\s+|☑\s*|✓\s*|✔\s*)/iu;

/** A checklist cell's lines as subtasks; x, ☑, ✓ or ✔ in front tick one. */
export function checklistSubtasks(value: string, separators = /\r\n|\r|\n/) {
  return splitCell(value, separators).flatMap((raw) => {
    const line = readLine(raw);
    const ticked = line.ticked === true || TICKS.test(line.text);
    const title = line.text.replace(TICKS, '').trim();
    return title ? [newSubtask(title, ticked)] : [];
  });
}

/** The English note on to-dos that have a deadline but no day planned. */
function deadlineWithoutWhen(count: number): string {
  return count === 1
    ? '1 to-do has a deadline but no When, so it has a deadline and no day planned yet.'
    : `${count} to-dos have a deadline but no When, so they have a deadline and no day planned yet.`;
}

function importThingsCsv(rows: string[][], header: NonNullable<ReturnType<typeof findHeader>>, options: ImportOptions): ImportResult {
  const now = options.now ?? Date.now();
  const read = { dayFirst: fileDayFirst(rows, header, ['when', 'start date', 'start', 'due date', 'due', 'deadline', 'completion date']), now };
  const warnings = new Warnings();
  const tasks: ImportedTask[] = [];
  let canceled = 0;
  let withoutWhen = 0;
  for (const { row, number } of dataRows(rows, header)) {
    const cell = cellReader(header, row);
    const title = cell('title');
    if (title === '') {
      warnings.row(number, 'import.rowToDoNoTitle');
      continue;
    }
    const status = cell('status').toLowerCase();
    if (status === 'canceled' || status === 'cancelled') {
      canceled += 1;
      continue;
    }
    const task = importedTask(title, cell('project', 'area') || (options.listName ?? null));
    task.notes = cell('notes');
    const completedCell = cell('completed');
    const completedAt = parseDateTime(cell('completion date', 'completed date'), read) ?? (parseBool(completedCell) === null ? parseDateTime(completedCell, read) : null);
    if (status === 'completed' || status === 'done' || parseBool(completedCell) === true || completedAt) {
      task.status = 'done';
      task.completedAt = completedAt ? instantOf(completedAt) : now;
    }
    const deadline = cell('deadline');
    if (deadline) {
      task.deadline = parseDateTime(deadline, read);
      if (!task.deadline) warnings.row(number, 'import.rowBadDeadline', { value: deadline });
    }
    const when = cell('when', 'start date', 'start', 'due date', 'due');
    task.due = parseDateTime(when, read);
    if (when && !task.due && !WHEN_WORDS.has(when.toLowerCase())) warnings.row(number, 'import.rowBadWhen', { value: when });
    if (task.deadline && !task.due) withoutWhen += 1;
    const tags = cell('tags');
    task.tags = importTags(splitCell(tags, tags.includes(',') ? /,/ : /\s+/));
    task.subtasks = checklistSubtasks(cell('checklist'));
    tasks.push(task);
  }
  if (canceled > 0) warnings.add(t('import.canceledSkipped', { count: canceled }));
  if (withoutWhen > 0) warnings.add(deadlineWithoutWhen(withoutWhen));
  return resultOf(tasks, warnings, canceled);
}

/** That program's CSV when a header row is found, else its plain-text copy of to-dos. */
export function importThingsText(text: string, options: ImportOptions = {}): ImportResult {
  const clean = withoutBom(text);
  const rows = parseCsv(clean);
  const header = findHeader(rows, (n) => n.has('title') && THINGS_COLUMNS.some((c) => n.has(c)), TEXT_HEADER_ROWS);
  return header ? importThingsCsv(rows, header, options) : importText(clean, options);
}
