import type { Priority } from '../model';
import { cellReader, dataRows, findHeader, parseCsv } from './csv';
import { dayFirstOf, instantOf, parseDateTime } from './dates';
import { importedTask, importTags, newSubtask, notAnExport, parseBool, resultOf, splitCell, Warnings, withoutBom } from './reading';
import { recurrenceFromRrule } from './rrule';
import type { ImportedTask, ImportOptions, ImportResult } from './types';

const TICKTICK_PRIORITY: Record<string, Priority> = { '5': 3, '3': 2, '1': 1 };
const DAY_MINUTES = 1440;

/** Reminder triggers ("TRIGGER:-PT15M", "P0D") as minutes before the due; later than a day after: left out. */
export function tickTickReminders(value: string): number[] {
  const out = new Set<number>();
  for (const part of value.split(',')) {
    const m = /^(?:TRIGGER:)?([+-])?P(?:(\d+)W)?(?:(\d+)D)?(?:T(?:(\d+)H)?(?:(\d+)M)?(?:(\d+)S)?)?$/i.exec(part.trim());
    if (
      !m ||
      part
        .trim()
        .replace(/^TRIGGER:/i, '')
        .replace(/^[+-]/, '') === 'P'
    )
      continue;
    const minutes = Number(m[2] ?? 0) * 7 * DAY_MINUTES + Number(m[3] ?? 0) * DAY_MINUTES + Number(m[4] ?? 0) * 60 + Number(m[5] ?? 0) + Math.floor(Number(m[6] ?? 0) / 60);
    const before = m[1] === '-' ? minutes : -minutes;
    if (before > -DAY_MINUTES) out.add(before === 0 ? 0 : before);
  }
  return [...out];
}

const CHECK_LINE = /^(?:- )?\[( |x|X)\]\s*(.*)$/;

/** Content as notes, with its ▫/▪ lines (and for checklists its [ ]/[x] lines) as subtasks. */
function notesAndSubtasks(task: ImportedTask, content: string, checklist: boolean): void {
  const notes: string[] = [];
  for (const line of content.split(/\r\n|\r|\n/)) {
    const trimmed = line.trim();
    const box = checklist ? CHECK_LINE.exec(trimmed) : null;
    if (trimmed.startsWith('▫') || trimmed.startsWith('▪')) task.subtasks.push(newSubtask(trimmed.slice(1), trimmed.startsWith('▪')));
    else if (box) task.subtasks.push(newSubtask(box[2]!, box[1] !== ' '));
    else notes.push(line);
  }
  task.notes = notes.join('\n').trim();
}

/** A backup file of that program: one row per task, with its list, dates, repeat and reminders. */
export function importTickTickCsv(text: string, options: ImportOptions = {}): ImportResult {
  const now = options.now ?? Date.now();
  const rows = parseCsv(withoutBom(text));
  const header = findHeader(rows, (n) => n.has('title') && n.has('list name'));
  if (!header) return notAnExport('import.notATickTickBackup');
  const warnings = new Warnings();
  const body = dataRows(rows, header);
  const dayFirst = dayFirstOf(body.flatMap(({ row }) => ['due date', 'start date'].map((c) => row[header.columns.get(c) ?? -1] ?? '')));
  const read = { dayFirst, now };
  const tasks: ImportedTask[] = [];
  let skipped = 0;
  for (const { row, number } of body) {
    const cell = cellReader(header, row);
    const title = cell('title');
    const kind = cell('kind').toLowerCase();
    if (title === '' || kind === 'note') {
      skipped += 1;
      continue;
    }
    const task = importedTask(title, cell('list name') || (options.listName ?? null));
    task.tags = importTags(splitCell(cell('tags'), /[,;]/));
    const dueText = cell('due date') || cell('start date');
    const due = parseDateTime(dueText, read);
    if (dueText && !due) warnings.row(number, 'import.rowBadDate', { value: dueText });
    task.due = due && parseBool(cell('is all day')) === true ? { date: due.date, time: null } : due;
    const status = cell('status');
    const completed = parseDateTime(cell('completed time'), read);
    if (status === '2' || status === '-1' || completed) {
      task.status = 'done';
      task.completedAt = completed ? instantOf(completed) : now;
    }
    const created = parseDateTime(cell('created time'), read);
    task.createdAt = created ? instantOf(created) : null;
    notesAndSubtasks(task, cell('content'), kind === 'checklist');
    task.priority = TICKTICK_PRIORITY[cell('priority')] ?? 0;
    const repeat = cell('repeat');
    if (repeat) task.recurrence = recurrenceFromRrule(repeat, task.due?.date);
    if (task.status === 'open' && task.due) {
      const reminders = tickTickReminders(cell('reminder'));
      if (reminders.length > 0) task.reminders = reminders;
    }
    const id = cell('taskid');
    const parent = cell('parentid');
    if (id) task.taskId = id;
    if (parent) task.parentId = parent;
    tasks.push(task);
  }
  return resultOf(nestChildren(tasks), warnings, skipped);
}

/** Tasks whose parent is among the tasks become its subtasks. */
function nestChildren(tasks: ImportedTask[]): ImportedTask[] {
  const byId = new Map(tasks.flatMap((t) => (t.taskId ? [[t.taskId, t] as const] : [])));
  const out: ImportedTask[] = [];
  for (const task of tasks) {
    const parent = task.parentId ? byId.get(task.parentId) : undefined;
    if (parent && parent !== task) parent.subtasks.push(newSubtask(task.title, task.status === 'done'));
    else out.push(task);
  }
  return out;
}
