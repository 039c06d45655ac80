import { parseTaskInput, resolveDue } from '../entry';
import type { AddTaskInput } from '../store';
import { PASTE_TASKS_MAX } from './constants';
import { importText } from './textImport';

export interface PastedTasks {
  readonly inputs: AddTaskInput[];
  /** Lines beyond the limit were left for another paste. */
  readonly cut: boolean;
  /** The most one paste adds. */
  readonly limit: number;
}

/**
 * The tasks a pasted text adds to a list: one per line as the text importer reads it, each title
 * read like a typed task. A list word in a title stays text, so a pasted task stays in this list.
 */
export function pastedTasks(text: string, listId: string | null, now: number = Date.now()): PastedTasks {
  const read = importText(text, { now });
  const lines = read.tasks.slice(0, PASTE_TASKS_MAX);
  const inputs = lines.map((line): AddTaskInput => {
    let parsed = parseTaskInput(line.title, { now, estimates: true });
    const listWords = parsed.matches.filter((m) => m.kind === 'list').map((m) => m.text);
    if (listWords.length > 0) parsed = parseTaskInput(line.title, { now, estimates: true, keepAsText: listWords });
    const input: AddTaskInput = {
      title: parsed.title.trim() || line.title,
      notes: line.notes,
      listId,
      due: resolveDue(parsed.due, parsed.hasExplicitDate, line.due),
      deadline: parsed.deadline,
      recurrence: parsed.recurrence,
      priority: parsed.priority,
      tags: parsed.tags,
      target: parsed.target,
      targetUnit: parsed.targetUnit,
      durationMinutes: parsed.estimateMinutes,
      subtasks: line.subtasks,
    };
    if (line.status === 'done') input.done = true;
    return input;
  });
  return { inputs, cut: read.tasks.length > PASTE_TASKS_MAX, limit: PASTE_TASKS_MAX };
}
