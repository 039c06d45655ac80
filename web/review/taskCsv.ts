// Every live task as a spreadsheet row. The words are fixed English so that importers, ours
// included, read the file back whatever the language it was written in.
import { orderByKeys } from './keyedSort';
import { csvRow, describeRecurrence, liveTags, localizeDue, type List, type Tag, type Task } from '../model';

export const TASK_CSV_HEADER = [
  'Title',
  'Notes',
  'List',
  'Tags',
  'Status',
  'Priority',
  'Date',
  'Time',
  'Deadline',
  'Deadline Time',
  'Repeat',
  'Estimate (minutes)',
  'Target',
  'Target Unit',
  'Progress',
  'Subtasks',
  'Completed',
  'Created',
] as const;

const ROWS_PER_CHUNK = 1000;

const PRIORITY_NAMES = ['None', 'Low', 'Medium', 'High'] as const;

export interface TaskCsvState {
  readonly tasks: Iterable<Task> | ReadonlyMap<string, Task>;
  readonly lists: Iterable<List> | ReadonlyMap<string, List>;
  readonly tags: Iterable<Tag> | ReadonlyMap<string, Tag>;
}

const pad = (n: number) => String(n).padStart(2, '0');

/** Local time in ISO 8601 with seconds and the zone offset, such as 2026-03-12T14:05:09+01:00. */
export function localIsoTime(instant: number): string {
  const d = new Date(instant);
  const offset = -d.getTimezoneOffset();
  const sign = offset >= 0 ? '+' : '-';
  const abs = Math.abs(offset);
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}T${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}${sign}${pad(Math.floor(abs / 60))}:${pad(abs % 60)}`;
}

const QUARTER_HOUR_MS = 900_000;
const DAY_MS = 86_400_000;

/**
 * `localIsoTime` for many instants in a row. Zones change their offset at most on a quarter hour,
 * so each quarter hour's offset is looked up once, the wall time is the instant moved by it, and
 * the text of each day's date and of each time of day is made once. A quarter hour whose two ends
 * differ, or an offset with seconds in it (old local mean times), goes through `localIsoTime`
 * itself. Made per export: the device's zone may change between two.
 */
export function localIsoTimes(): (instant: number) => string {
  // Offsets in minutes by quarter hour (null where it goes through `localIsoTime`), dates by day,
  // clock times by second of the day: tasks are mostly made and done at a few times of day.
  const offsets = new Map<number, number | null>();
  const suffixes = new Map<number, string>();
  const dates = new Map<number, string>();
  const clocks = new Map<number, string>();
  return (instant) => {
    if (!Number.isFinite(instant)) return localIsoTime(instant);
    const quarter = Math.floor(instant / QUARTER_HOUR_MS);
    let offset = offsets.get(quarter);
    if (offset === undefined) {
      const start = -new Date(quarter * QUARTER_HOUR_MS).getTimezoneOffset();
      const end = -new Date(quarter * QUARTER_HOUR_MS + QUARTER_HOUR_MS - 1).getTimezoneOffset();
      offset = start === end && Number.isInteger(start) ? start : null;
      offsets.set(quarter, offset);
    }
    if (offset === null) return localIsoTime(instant);
    let suffix = suffixes.get(offset);
    if (suffix === undefined) {
      const abs = Math.abs(offset);
      suffix = `${offset >= 0 ? '+' : '-'}${pad(Math.floor(abs / 60))}:${pad(abs % 60)}`;
      suffixes.set(offset, suffix);
    }
    const wall = instant + offset * 60_000;
    const day = Math.floor(wall / DAY_MS);
    let date = dates.get(day);
    if (date === undefined) {
      const at = new Date(day * DAY_MS);
      date = `${at.getUTCFullYear()}-${pad(at.getUTCMonth() + 1)}-${pad(at.getUTCDate())}`;
      dates.set(day, date);
    }
    const seconds = Math.floor((wall - day * DAY_MS) / 1000);
    let clock = clocks.get(seconds);
    if (clock === undefined) {
      clock = `${pad(Math.floor(seconds / 3600))}:${pad(Math.floor(seconds / 60) % 60)}:${pad(seconds % 60)}`;
      clocks.set(seconds, clock);
    }
    return `${date}T${clock}${suffix}`;
  };
}

// A keyed collection by its shape, not its class: the store's maps are not `Map`s, and walked as
// plain iterables they would give [id, record] pairs.
const isKeyed = <T>(source: Iterable<T> | ReadonlyMap<string, T>): source is ReadonlyMap<string, T> => typeof (source as ReadonlyMap<string, T>).get === 'function';

const valuesOf = <T>(source: Iterable<T> | ReadonlyMap<string, T>): Iterable<T> => (isKeyed(source) ? source.values() : source);

/** The records and how many there are, known before going through them. */
function sized<T>(source: Iterable<T> | ReadonlyMap<string, T>): { readonly records: Iterable<T>; readonly size: number } {
  if (isKeyed(source)) return { records: source.values(), size: source.size };
  const records = Array.isArray(source) ? (source as readonly T[]) : Array.from(source as Iterable<T>);
  return { records, size: records.length };
}

function priorityName(priority: unknown): string {
  return typeof priority === 'number' && Number.isInteger(priority) ? (PRIORITY_NAMES[priority] ?? 'None') : 'None';
}

export function exportTasksCsv(state: TaskCsvState): string {
  const lists = new Map<string, List>();
  for (const list of valuesOf(state.lists)) if (!list.deleted) lists.set(list.id, list);
  const tagNames = new Set(liveTags([...valuesOf(state.tags)]).map((tag) => tag.name.toLowerCase()));
  // Without a list first, then by list name, tasks of a list that is gone last: each list's place
  // is worked out once, so the sort compares numbers.
  const byName = [...lists.values()].sort((a, b) => a.name.localeCompare(b.name));
  const place = new Map(byName.map((list, i) => [list.id, i + 1]));
  const gone = byName.length + 1;
  // One pass reads what the order needs into flat arrays, and the order is sorted by those alone:
  // at a hundred thousand tasks, every further pass over the records themselves costs more in
  // memory reads than the sorting does. The arrays are made at their full size, as one that grows
  // by pushes past some tens of thousands of items costs many times more per item than a small one.
  const { records, size } = sized(state.tasks);
  const live = new Array<Task>(size);
  const ranks = new Float64Array(size);
  const sortOrders = new Float64Array(size);
  const createdAts = new Float64Array(size);
  let count = 0;
  for (const task of records) {
    if (task.deleted) continue;
    live[count] = task;
    ranks[count] = task.listId === null ? 0 : (place.get(task.listId) ?? gone);
    sortOrders[count] = task.sortOrder;
    createdAts[count] = task.createdAt;
    count += 1;
  }
  // By list, then place in it, then creation, then store order.
  const ordered = orderByKeys([ranks, sortOrders, createdAts], count);
  const isoTime = localIsoTimes();
  const tagsOf = (tags: readonly string[]) => (tags.length === 0 ? '' : tags.filter((tag) => tagNames.has(tag.toLowerCase())).join(' '));
  // Rows are written as text at once and joined a thousand at a time: the pieces of a row's text
  // then die young, where a hundred thousand rows kept in pieces to the end cost the collector
  // more than the writing itself.
  const chunks: string[] = [];
  let rows: string[] = [csvRow(TASK_CSV_HEADER)];
  for (const i of ordered) {
    const task = live[i]!;
    const rank = ranks[i]!;
    if (rows.length === ROWS_PER_CHUNK) {
      chunks.push(rows.join(''));
      rows = [];
    }
    const hasTarget = task.target !== null && task.target !== undefined;
    // Dates and times as this device shows them: a due fixed to another zone converted.
    const due = task.due ? localizeDue(task.due) : null;
    const deadline = task.deadline ? localizeDue(task.deadline) : null;
    rows.push(
      csvRow([
        task.title,
        task.notes,
        rank === 0 ? 'Inbox' : rank === gone ? '' : lists.get(task.listId!)!.name,
        tagsOf(task.tags),
        task.status === 'done' ? 'Completed' : 'Open',
        priorityName(task.priority),
        due?.date ?? '',
        due?.time ?? '',
        deadline?.date ?? '',
        deadline?.time ?? '',
        task.recurrence ? describeRecurrence(task.recurrence) : '',
        task.durationMinutes ?? '',
        task.target ?? '',
        task.targetUnit ?? '',
        hasTarget ? (task.progress ?? 0) : '',
        task.subtasks.length === 0 ? '' : task.subtasks.map((s) => `${s.done ? '[x]' : '[ ]'} ${s.title}`).join(' | '),
        task.completedAt != null ? isoTime(task.completedAt) : '',
        isoTime(task.createdAt),
      ]),
    );
  }
  chunks.push(rows.join(''));
  return chunks.join('');
}

/** The file the tasks CSV (and the backup beside it) is saved under: today's date in UTC. */
export function tasksExportFileName(now: number, extension: 'csv' | 'json'): string {
  return `quorvane-export-${new Date(now).toISOString().slice(0, 10)}.${extension}`;
}
