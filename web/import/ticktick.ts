import type { Priority } from '../model';
import { t } from '../i18n';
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
  return resultOf(nestChildren(tasks, warnings), warnings, skipped);
}

/**
 * Tasks whose parent is among the tasks become its subtasks. Subtasks have no subtasks of their
 * own: a task further down becomes a subtask of the task at the top of its line, and a line of
 * parents that comes back to itself is broken at its first task in the file, which stays a task.
 * Either is told in a warning that counts the tasks.
 */
function nestChildren(tasks: ImportedTask[], warnings: Warnings): ImportedTask[] {
  const byId = new Map(tasks.flatMap((t) => (t.taskId ? [[t.taskId, t] as const] : [])));
  const order = new Map(tasks.map((t, i) => [t, i]));
  const broken = new Set<ImportedTask>();
  const parentOf = (task: ImportedTask) => (broken.has(task) || !task.parentId ? undefined : byId.get(task.parentId));
  const seen = new Set<ImportedTask>();
  for (const task of tasks) {
    const line: ImportedTask[] = [];
    const onLine = new Set<ImportedTask>();
    for (let cur: ImportedTask | undefined = task; cur && !seen.has(cur); cur = parentOf(cur)) {
      if (onLine.has(cur)) {
        const loop = line.slice(line.indexOf(cur));
        broken.add(loop.reduce((a, b) => (order.get(a)! <= order.get(b)! ? a : b)));
        break;
      }
      onLine.add(cur);
      line.push(cur);
    }
    for (const member of line) seen.add(member);
  }
  const tops = new Map<ImportedTask, ImportedTask>();
  const topOf = (task: ImportedTask): ImportedTask => {
    const line: ImportedTask[] = [];
    let cur = task;
    for (let up = parentOf(cur); up && !tops.has(cur); up = parentOf(cur)) {
      line.push(cur);
      cur = up;
    }
    const top = tops.get(cur) ?? cur;
    for (const member of line) tops.set(member, top);
    return top;
  };
  let flattened = 0;
  const out: ImportedTask[] = [];
  for (const task of tasks) {
    const parent = parentOf(task);
    if (!parent) {
      out.push(task);
      continue;
    }
    const top = topOf(task);
    if (top !== parent) flattened += 1;
    top.subtasks.push(newSubtask(task.title, task.status === 'done'));
  }
  if (flattened > 0) warnings.add(t('import.nestingFlattened', { count: flattened }));
  if (broken.size > 0) warnings.add(t('import.parentLoopBroken', { count: broken.size }));
  return out;
}
