import type { Due, Priority, Recurrence, Subtask } from '../model';

export type ImportSourceId = 'ticktick' | 'todoist' | 'microsoft-todo' | 'apple-reminders' | 'things' | 'anydo' | 'google-tasks' | 'google-keep' | 'list';

/** One task as read from another program's file, before it meets the store. */
export interface ImportedTask {
  title: string;
  notes: string;
  /** Null for the Inbox. */
  listName: string | null;
  tags: string[];
  priority: Priority;
  due: Due | null;
  deadline: Due | null;
  recurrence: Recurrence | null;
  /** Minutes before the due (all-day offsets for an all-day due). */
  reminders?: number[];
  status: 'open' | 'done';
  completedAt: number | null;
  createdAt: number | null;
  subtasks: Subtask[];
  taskId?: string;
  parentId?: string;
}

export interface ImportResult {
  tasks: ImportedTask[];
  lists: string[];
  tags: string[];
  /** Rows left out on purpose (cancelled, trashed, deleted). */
  skipped: number;
  /** At most ten texts, then one saying how many more there were. */
  warnings: string[];
  merged?: number;
  alreadyHere?: number;
}

export interface ImportOptions {
  /** The list tasks without one of their own go to (null: the Inbox). */
  listName?: string | null;
  now?: number;
}

/** One named file of a multi-file export. */
export interface NamedText {
  name: string;
  text: string;
}
