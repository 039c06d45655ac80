import { parseTaskInput } from '../entry';
import type { Due } from '../model';
import { parseDateTime } from './dates';
import { importedTask, importListName, newSubtask, resultOf, Warnings } from './reading';
import type { ImportedTask, ImportOptions, ImportResult } from './types';

const MARKER = /^(- \[ \]|- \[[xX]\]|\[ \]|\[[xX]\]|☐|☑|✓|✔|[•–—*-] |\d{1,3}[.)] )\s*(\S.*)$/u;
const TICKED = /^(- \[[xX]\]|\[[xX]\]|☑|✓|✔)$/u;

export interface TextLine {
  readonly indent: number;
  /** The line without its indentation and marker. */
  readonly text: string;
  /** Null for a plain line, else whether the marker ticks it off. */
  readonly ticked: boolean | null;
}

/** A line's indentation (a tab counts as four) and marker. */
export function readLine(line: string): TextLine {
  let indent = 0;
  let i = 0;
  for (; i < line.length; i++) {
    if (line[i] === ' ') indent += 1;
    else if (line[i] === '\t') indent += 4;
    else break;
  }
  const body = line.slice(i).trimEnd();
  const m = MARKER.exec(body);
  if (!m) return { indent, text: body, ticked: null };
  return { indent, text: m[2]!.trim(), ticked: TICKED.test(m[1]!.trim()) };
}

/** A title ending in " @" and a date: the title and that due. */
export function titleWithDue(text: string, now: number): { title: string; due: Due | null } {
  const m = /^(.*\S)\s+@\s?(\S.*)$/.exec(text);
  if (!m) return { title: text, due: null };
  const read = parseDateTime(m[2], { now });
  if (read) return { title: m[1]!, due: read };
  const parsed = parseTaskInput(m[2]!, { now });
  if (parsed.hasExplicitDate && parsed.title.trim() === '' && parsed.due) return { title: m[1]!, due: parsed.due };
  return { title: text, due: null };
}

function taskOf(line: TextLine, listName: string | null, now: number): ImportedTask {
  const { title, due } = titleWithDue(line.text, now);
  const task = importedTask(title, listName);
  task.due = due;
  if (line.ticked) {
    task.status = 'done';
    task.completedAt = now;
  }
  return task;
}

function addNote(task: ImportedTask, text: string): void {
  task.notes = task.notes ? `${task.notes}\n${text}` : text;
}

/**
 * Tasks from plain text. With marked lines ("- ", "[ ]", "1. "…), marked lines are tasks, deeper
 * ones their subtasks, deeper plain lines their notes, and unindented plain lines name the list of
 * what follows; without any, every line is a task.
 */
export function importText(text: string, options: ImportOptions = {}): ImportResult {
  const now = options.now ?? Date.now();
  const warnings = new Warnings();
  const lines = text.split(/\r\n|\r|\n/).map(readLine);
  const marked = lines.some((l) => l.ticked !== null && l.text !== '');
  const tasks: ImportedTask[] = [];
  let listName = importListName(options.listName);
  let current: { task: ImportedTask; indent: number } | null = null;
  lines.forEach((line, at) => {
    if (line.text === '') return;
    const deeper = current !== null && line.indent > current.indent;
    if (!marked || line.ticked !== null) {
      if (deeper && line.ticked !== null) {
        current!.task.subtasks.push(newSubtask(line.text, line.ticked));
      } else if (deeper) {
        addNote(current!.task, line.text);
      } else {
        const task = taskOf(line, listName, now);
        tasks.push(task);
        current = { task, indent: line.indent };
      }
    } else if (deeper) {
      addNote(current!.task, line.text);
    } else if (line.indent === 0) {
      listName = importListName(line.text);
      current = null;
    } else {
      warnings.row(at + 1, 'import.lineIndentedNoTask');
    }
  });
  return resultOf(tasks, warnings);
}
