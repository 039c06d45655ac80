// Reading To Do lists from the task service's Graph interface, and turning them into an import.
import { t } from '../i18n';
import { dueWithReminder, instantOf, parseDateTime, type DateTime } from './dates';
import { importedTask, importTags, isRecord, newSubtask, resultOf, Warnings } from './reading';
import { recurrenceFromRrule } from './rrule';
import type { ImportedTask, ImportResult } from './types';

export const MICROSOFT_SCOPE = 'Tasks.Read';
const PAGE_SIZE = 100;

/** A failed call, with the HTTP status of the reply. */
export class GraphError extends Error {
  readonly status: number;
  constructor(status: number, message: string) {
    super(message);
    this.name = 'GraphError';
    this.status = status;
  }
}

export type Fetch = (input: string, init?: RequestInit) => Promise<Response>;

/** One list as read, with its tasks (Graph's objects, unchecked). */
export interface GraphList {
  readonly list: Record<string, unknown>;
  readonly tasks: readonly unknown[];
}

/** The sign-in address's query, in the order the sign-in service is given it. */
export function microsoftAuthorizeUrl(authBase: string, clientId: string, redirectUri: string, challenge: string, state: string): string {
  const query = new URLSearchParams([
    ['client_id', clientId],
    ['response_type', 'code'],
    ['redirect_uri', redirectUri],
    ['response_mode', 'query'],
    ['scope', MICROSOFT_SCOPE],
    ['state', state],
    ['code_challenge', challenge],
    ['code_challenge_method', 'S256'],
    ['prompt', 'select_account'],
  ]);
  return `${authBase}/authorize?${query.toString()}`;
}

async function replyJson(reply: Response): Promise<Record<string, unknown>> {
  try {
    const value: unknown = await reply.json();
    return isRecord(value) ? value : {};
  } catch {
    return {};
  }
}

/** Exchanges the code of a sign-in for an access token. */
export async function redeemMicrosoftCode(authBase: string, clientId: string, code: string, redirectUri: string, verifier: string, fetchFn: Fetch = fetch): Promise<string> {
  const body = new URLSearchParams([
    ['client_id', clientId],
    ['grant_type', 'authorization_code'],
    ['code', code],
    ['redirect_uri', redirectUri],
    ['code_verifier', verifier],
    ['scope', MICROSOFT_SCOPE],
  ]);
  const reply = await fetchFn(`${authBase}/token`, { method: 'POST', headers: { 'content-type': 'application/x-www-form-urlencoded' }, body: body.toString() });
  const json = await replyJson(reply);
  if (!reply.ok || typeof json.access_token !== 'string' || json.access_token === '') {
    throw new GraphError(reply.status, typeof json.error === 'string' && json.error ? json.error : t('import.msSaid', { status: reply.status }));
  }
  return json.access_token;
}

export interface FetchToDoOptions {
  readonly graphBase: string;
  readonly timeZone?: string;
  /** Tasks read so far, after each list. */
  readonly onProgress?: (count: number) => void;
  readonly fetch?: Fetch;
}

/** Every list with its tasks, page by page, following the next links. */
export async function fetchMicrosoftToDo(token: string, options: FetchToDoOptions): Promise<GraphList[]> {
  const fetchFn = options.fetch ?? fetch;
  const headers: Record<string, string> = { authorization: `Bearer ${token}` };
  if (options.timeZone) headers.prefer = `outlook.timezone="${options.timeZone}"`;
  const collection = async (first: string): Promise<unknown[]> => {
    const items: unknown[] = [];
    let next: string | null = first;
    while (next) {
      const reply = await fetchFn(next, { headers });
      if (!reply.ok) throw new GraphError(reply.status, t('import.msSaid', { status: reply.status }));
      const page = await replyJson(reply);
      if (Array.isArray(page.value)) items.push(...(page.value as unknown[]));
      const link = page['@odata.nextLink'];
      next = typeof link === 'string' && link !== '' ? link : null;
    }
    return items;
  };
  const lists = (await collection(`${options.graphBase}/me/todo/lists?$top=${PAGE_SIZE}`)).filter(isRecord);
  const out: GraphList[] = [];
  let count = 0;
  for (const list of lists) {
    const base = `${options.graphBase}/me/todo/lists/${encodeURIComponent(String(list.id ?? ''))}/tasks?$top=${PAGE_SIZE}`;
    let tasks: unknown[];
    try {
      tasks = await collection(`${base}&$expand=checklistItems`);
    } catch (error) {
      // Some accounts refuse the expansion; their tasks still come, without steps.
      if (!(error instanceof GraphError) || error.status !== 400) throw error;
      tasks = await collection(base);
    }
    out.push({ list, tasks });
    count += tasks.length;
    options.onProgress?.(count);
  }
  return out;
}

const UTC_ZONES = new Set(['utc', 'z', 'gmt', 'etc/utc']);

/** A Graph date-time: converted from UTC to local time, any other zone taken as written. */
export function graphDateTime(value: unknown): DateTime | null {
  if (!isRecord(value) || typeof value.dateTime !== 'string') return null;
  const zone = typeof value.timeZone === 'string' ? value.timeZone.trim().toLowerCase() : '';
  const written = value.dateTime.trim().replace(/(\.\d{3})\d+/, '$1');
  if (!/^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d+)?)?$/.test(written)) return null;
  return parseDateTime(UTC_ZONES.has(zone) ? `${written}Z` : written);
}

const WEEKDAYS: Readonly<Record<string, string>> = { sunday: 'SU', monday: 'MO', tuesday: 'TU', wednesday: 'WE', thursday: 'TH', friday: 'FR', saturday: 'SA' };
const INDEXES: Readonly<Record<string, number>> = { first: 1, second: 2, third: 3, fourth: 4, last: -1 };

/** A Graph repeat pattern and range as an iCalendar rule, or null for a pattern it cannot say. */
export function graphRecurrenceRule(recurrence: unknown): string | null {
  if (!isRecord(recurrence) || !isRecord(recurrence.pattern)) return null;
  const pattern = recurrence.pattern;
  const days = (Array.isArray(pattern.daysOfWeek) ? pattern.daysOfWeek : []).flatMap((d) => (typeof d === 'string' && WEEKDAYS[d.toLowerCase()] ? [WEEKDAYS[d.toLowerCase()]!] : []));
  const parts: string[] = [];
  const relative = (freq: string) => {
    parts.push(`FREQ=${freq}`);
    const index = typeof pattern.index === 'string' ? INDEXES[pattern.index.toLowerCase()] : undefined;
    if (days.length === 1 && index !== undefined) parts.push(`BYDAY=${index}${days[0]}`);
  };
  switch (pattern.type) {
    case 'daily':
      parts.push('FREQ=DAILY');
      break;
    case 'weekly':
      parts.push('FREQ=WEEKLY');
      if (days.length > 0) parts.push(`BYDAY=${days.join(',')}`);
      break;
    case 'absoluteMonthly':
      parts.push('FREQ=MONTHLY');
      break;
    case 'relativeMonthly':
      relative('MONTHLY');
      break;
    case 'absoluteYearly':
      parts.push('FREQ=YEARLY');
      break;
    case 'relativeYearly':
      relative('YEARLY');
      break;
    default:
      return null;
  }
  const interval = typeof pattern.interval === 'number' && Number.isFinite(pattern.interval) ? Math.max(1, Math.floor(pattern.interval)) : 1;
  parts.push(`INTERVAL=${interval}`);
  const range = isRecord(recurrence.range) ? recurrence.range : {};
  if (range.type === 'endDate' && typeof range.endDate === 'string' && /^\d{4}-\d{2}-\d{2}/.test(range.endDate)) parts.push(`UNTIL=${range.endDate.slice(0, 10).replaceAll('-', '')}`);
  if (range.type === 'numbered' && typeof range.numberOfOccurrences === 'number' && range.numberOfOccurrences > 0) parts.push(`COUNT=${Math.floor(range.numberOfOccurrences)}`);
  return parts.join(';');
}

const LINE_BREAK_TAGS = /<br\s*\/?>|<\/(?:p|div|li|h[1-6])\s*>/gi;
const ENTITIES: Readonly<Record<string, string>> = { '&nbsp;': ' ', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'", '&apos;': "'", '&amp;': '&' };

/** A body's text: markup turned into lines, in passes that each scan the text once. */
export function graphBodyText(body: unknown): string {
  if (!isRecord(body) || typeof body.content !== 'string') return '';
  let text = body.content.trim();
  if (typeof body.contentType === 'string' && body.contentType.toLowerCase() === 'html') {
    text = text
      .replace(LINE_BREAK_TAGS, '\n')
      .replace(/<[^<>]*>/g, '')
      // Entities last, so a decoded "<" never starts a tag and "&amp;lt;" stays "&lt;".
      .replace(/&(?:nbsp|lt|gt|quot|#39|apos|amp);/g, (entity) => ENTITIES[entity] ?? entity)
      .replace(/\n{3,}/g, '\n\n')
      .trim();
  }
  return text;
}

function instantOfGraph(value: unknown): number | null {
  if (typeof value !== 'string') return null;
  const at = Date.parse(value);
  return Number.isFinite(at) ? at : null;
}

function graphTask(raw: Record<string, unknown>, listName: string | null, now: number): ImportedTask | null {
  const title = typeof raw.title === 'string' ? raw.title.trim() : '';
  if (title === '') return null;
  const task = importedTask(title, listName);
  const done = raw.status === 'completed';
  let due: DateTime | null = graphDateTime(raw.dueDateTime);
  if (due) due = { date: due.date, time: null };
  let reminders: number[] = [];
  if (raw.isReminderOn === true && !done) {
    const placed = dueWithReminder(due, graphDateTime(raw.reminderDateTime), now);
    due = placed.due;
    reminders = placed.reminders;
  }
  const recurrence = isRecord(raw.recurrence) ? raw.recurrence : null;
  const range = recurrence && isRecord(recurrence.range) ? recurrence.range : null;
  if (!due && range && typeof range.startDate === 'string' && /^\d{4}-\d{2}-\d{2}$/.test(range.startDate.slice(0, 10))) due = { date: range.startDate.slice(0, 10), time: null };
  if (!done && recurrence) {
    const rule = graphRecurrenceRule(recurrence);
    if (rule) task.recurrence = recurrenceFromRrule(rule, due?.date ?? null);
  }
  task.due = due;
  if (reminders.length > 0) task.reminders = reminders;
  if (Array.isArray(raw.checklistItems)) {
    task.subtasks = raw.checklistItems.flatMap((item) => {
      if (!isRecord(item) || typeof item.displayName !== 'string' || item.displayName.trim() === '') return [];
      return [newSubtask(item.displayName, item.isChecked === true)];
    });
  }
  if (Array.isArray(raw.categories)) task.tags = importTags(raw.categories.filter((c): c is string => typeof c === 'string'));
  task.priority = raw.importance === 'high' ? 3 : raw.importance === 'low' ? 1 : 0;
  task.notes = graphBodyText(raw.body);
  if (done) {
    task.status = 'done';
    const completed = graphDateTime(raw.completedDateTime);
    task.completedAt = completed ? instantOf(completed) : now;
  }
  task.createdAt = instantOfGraph(raw.createdDateTime);
  return task;
}

/** The lists and tasks read from Graph as an import. */
export function importMicrosoftToDoGraph(lists: readonly GraphList[], options: { readonly now?: number } = {}): ImportResult {
  const now = options.now ?? Date.now();
  const warnings = new Warnings();
  const tasks: ImportedTask[] = [];
  let skipped = 0;
  let flagged = 0;
  for (const { list, tasks: raws } of lists) {
    if (list.wellknownListName === 'flaggedEmails') {
      flagged += raws.length;
      continue;
    }
    const listName = list.wellknownListName === 'defaultList' ? null : typeof list.displayName === 'string' ? list.displayName : null;
    for (const raw of raws) {
      const task = isRecord(raw) ? graphTask(raw, listName, now) : null;
      if (task) tasks.push(task);
      else skipped += 1;
    }
  }
  if (flagged > 0) warnings.add(t('import.msFlaggedLeftOut', { count: flagged }));
  return resultOf(tasks, warnings, skipped);
}
