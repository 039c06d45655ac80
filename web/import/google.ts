import { t } from '../i18n';
import { isValidDateStr } from '../model';
import { instantOf, parseDateTime } from './dates';
import { importedTask, importListName, importTags, isRecord, newSubtask, notAnExport, readJson, resultOf, textField, Warnings, withoutBom } from './reading';
import type { ImportedTask, ImportOptions, ImportResult, NamedText } from './types';

type JsonRecord = Record<string, unknown>;

function records(value: unknown): JsonRecord[] {
  return Array.isArray(value) ? value.filter(isRecord) : [];
}

function instantField(record: JsonRecord, name: string, now: number): number | null {
  const value = parseDateTime(textField(record, name), { now });
  return value ? instantOf(value) : null;
}

function byPosition(a: JsonRecord, b: JsonRecord): number {
  return textField(a, 'position').localeCompare(textField(b, 'position'));
}

/** The lists of a takeout file of that task service: each list's items, subtasks under their parents. */
export function importGoogleTasksJson(text: string, options: ImportOptions = {}): ImportResult {
  const now = options.now ?? Date.now();
  const json = readJson(withoutBom(text).trim());
  const lists = records(Array.isArray(json) ? json : isRecord(json) ? json.items : undefined).filter((l) => Array.isArray(l.items));
  if (lists.length === 0) return notAnExport('import.notGoogleTasks');
  const tasks: ImportedTask[] = [];
  let skipped = 0;
  for (const list of lists) {
    const listName = importListName(textField(list, 'title')) ?? importListName(options.listName);
    const items = records(list.items).sort(byPosition);
    const live = items.filter((item) => {
      const keep = item.deleted !== true && textField(item, 'title').trim() !== '';
      if (!keep) skipped += 1;
      return keep;
    });
    const ids = new Set(live.map((item) => textField(item, 'id')).filter(Boolean));
    const byId = new Map<string, ImportedTask>();
    const children: JsonRecord[] = [];
    for (const item of live) {
      if (ids.has(textField(item, 'parent'))) {
        children.push(item);
        continue;
      }
      const task = importedTask(textField(item, 'title'), listName);
      task.notes = textField(item, 'notes').trim();
      const due = textField(item, 'due').slice(0, 10);
      task.due = isValidDateStr(due) ? { date: due, time: null } : null;
      if (textField(item, 'status') === 'completed') {
        task.status = 'done';
        task.completedAt = instantField(item, 'completed', now) ?? instantField(item, 'updated', now) ?? now;
      }
      task.createdAt = instantField(item, 'created', now);
      byId.set(textField(item, 'id'), task);
      tasks.push(task);
    }
    for (const child of children) {
      byId.get(textField(child, 'parent'))?.subtasks.push(newSubtask(textField(child, 'title'), textField(child, 'status') === 'completed'));
    }
  }
  return resultOf(tasks, new Warnings(), skipped);
}

const KEEP_LIST = 'Google Keep';

function isKeepNote(note: unknown): note is JsonRecord {
  return isRecord(note) && ('textContent' in note || 'listContent' in note) && ('isTrashed' in note || 'userEditedTimestampUsec' in note || 'createdTimestampUsec' in note);
}

function usecToMs(value: unknown): number | null {
  const n = Number(value);
  return Number.isFinite(n) && n > 0 ? Math.floor(n / 1000) : null;
}

/** Notes of that note-taking service's takeout, one JSON file each: checklists become lists of tasks. */
export function importGoogleKeepFiles(files: readonly NamedText[], options: ImportOptions = {}): ImportResult {
  const now = options.now ?? Date.now();
  const warnings = new Warnings();
  const tasks: ImportedTask[] = [];
  let notes = 0;
  let skipped = 0;
  for (const file of files) {
    if (/\.html?$/i.test(file.name)) continue;
    const note = readJson(withoutBom(file.text).trim());
    if (!isKeepNote(note)) {
      warnings.add(t('import.notAKeepNote', { name: file.name }));
      continue;
    }
    notes += 1;
    if (note.isTrashed === true) {
      skipped += 1;
      continue;
    }
    const tags = importTags(records(note.labels).map((l) => textField(l, 'name')));
    const title = textField(note, 'title').trim();
    const created = usecToMs(note.createdTimestampUsec);
    const edited = usecToMs(note.userEditedTimestampUsec) ?? now;
    const add = (task: ImportedTask) => {
      task.tags = tags;
      task.createdAt = created;
      tasks.push(task);
    };
    if (Array.isArray(note.listContent)) {
      for (const item of records(note.listContent)) {
        const text = textField(item, 'text').trim();
        if (!text) continue;
        const task = importedTask(text, title || KEEP_LIST);
        if (item.isChecked === true) {
          task.status = 'done';
          task.completedAt = edited;
        }
        add(task);
      }
    } else {
      const lines = textField(note, 'textContent').split(/\r?\n/);
      const heading = title || (lines.shift() ?? '').trim();
      if (!heading) continue;
      const task = importedTask(heading, KEEP_LIST);
      task.notes = lines.join('\n').trim();
      add(task);
    }
  }
  if (notes === 0) warnings.add(t('import.noKeepNotes'));
  return resultOf(tasks, warnings, skipped);
}
