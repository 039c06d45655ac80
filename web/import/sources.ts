import { parseCsv } from './csv';
import { importAnyDo } from './anydo';
import { importAppleRemindersCsv } from './appleReminders';
import { importGoogleKeepFiles, importGoogleTasksJson } from './google';
import { importMicrosoftToDoCsv } from './outlook';
import { importText, readLine } from './textImport';
import { importThingsText } from './things';
import { importTickTickCsv } from './ticktick';
import { importTodoistCsv, importTodoistCsvFiles } from './todoist';
import { withoutBom } from './reading';
import type { ImportOptions, ImportResult, ImportSourceId, NamedText } from './types';

export interface ImportSource {
  readonly id: ImportSourceId;
  /** The program's name, or a string key for the paste tab. */
  readonly label: string;
  readonly labelKey?: string;
  /** File name endings the chooser offers. */
  readonly accepts: readonly string[];
  /** String key of the instructions for getting the file out of the program. */
  readonly howKey: string;
  readonly importer: (text: string, options?: ImportOptions) => ImportResult;
  /** For exports that come as several files (a zip of projects, a folder of notes). */
  readonly filesImporter?: (files: readonly NamedText[], options?: ImportOptions) => ImportResult;
}

/** In the order of the dialog's tabs. */
export const IMPORT_SOURCES: readonly ImportSource[] = [
  { id: 'ticktick', label: 'TickTick', accepts: ['.csv'], howKey: 'import.howTickTick', importer: importTickTickCsv },
  { id: 'todoist', label: 'Todoist', accepts: ['.csv', '.zip'], howKey: 'import.howTodoist', importer: importTodoistCsv, filesImporter: importTodoistCsvFiles },
  { id: 'microsoft-todo', label: 'Microsoft To Do', accepts: ['.csv'], howKey: 'import.howMicrosoftToDo', importer: importMicrosoftToDoCsv },
  { id: 'apple-reminders', label: 'Apple Reminders', accepts: ['.csv', '.json'], howKey: 'import.howAppleReminders', importer: importAppleRemindersCsv },
  { id: 'things', label: 'Things 3', accepts: ['.txt', '.csv'], howKey: 'import.howThings', importer: importThingsText },
  { id: 'anydo', label: 'Any.do', accepts: ['.csv', '.txt'], howKey: 'import.howAnyDo', importer: importAnyDo },
  { id: 'google-tasks', label: 'Google Tasks', accepts: ['.json'], howKey: 'import.howGoogleTasks', importer: importGoogleTasksJson },
  {
    id: 'google-keep',
    label: 'Google Keep',
    accepts: ['.json'],
    howKey: 'import.howGoogleKeep',
    importer: (text, options) => importGoogleKeepFiles([{ name: 'note.json', text }], options),
    filesImporter: importGoogleKeepFiles,
  },
  { id: 'list', label: 'Paste a list', labelKey: 'import.pasteAList', accepts: ['.txt'], howKey: 'import.howPasteAList', importer: importText },
];

export function importSource(id: ImportSourceId): ImportSource {
  return IMPORT_SOURCES.find((s) => s.id === id)!;
}

/** The text read by the chosen source's importer. */
export function importFrom(id: ImportSourceId, text: string, options: ImportOptions = {}): ImportResult {
  return importSource(id).importer(text, options);
}

const DETECT_CHARS = 20000;
const DETECT_ROWS = 30;

function detectCsv(text: string): ImportSourceId | null {
  const rows = parseCsv(text.slice(0, DETECT_CHARS)).slice(0, DETECT_ROWS);
  for (const row of rows) {
    if (row.length < 2) continue;
    const n = new Set(row.map((c) => c.trim().toLowerCase()));
    const any = (...names: string[]) => names.some((x) => n.has(x));
    if (n.has('folder name') && n.has('list name')) return 'ticktick';
    if (n.has('type') && n.has('content') && any('indent', 'priority')) return 'todoist';
    if (n.has('subject') && n.has('due date') && any('% complete', 'status')) return 'microsoft-todo';
    if (any('title', 'name')) {
      if (any('when', 'deadline', 'area', 'project')) return 'things';
      if (n.has('importance')) return 'microsoft-todo';
      if ((any('due date', 'due') && any('list', 'flagged')) || n.has('flagged')) return 'apple-reminders';
    }
  }
  return null;
}

/** Which program a file most likely came from, by its name and first rows; null when unclear. */
export function detectImportSource(text: string, fileName = ''): ImportSourceId | null {
  if (/any[\s._-]?do/i.test(fileName)) return 'anydo';
  const clean = withoutBom(text).trimStart();
  if (clean.startsWith('{') || clean.startsWith('[')) {
    const head = clean.slice(0, 2000);
    if (/"kind"\s*:\s*"tasks#taskLists?"/.test(head)) return 'google-tasks';
    if (/"(listContent|textContent)"/.test(clean) && /"(isTrashed|userEditedTimestampUsec)"/.test(clean)) return 'google-keep';
    return null;
  }
  const csv = detectCsv(clean);
  if (csv) return csv;
  const lines = clean.slice(0, DETECT_CHARS).split(/\r\n|\r|\n/);
  if (lines.some((l) => readLine(l).ticked !== null)) return 'things';
  if (/\.txt$/i.test(fileName) && lines.some((l) => l.trim() !== '')) return 'things';
  return null;
}

/** Whether a detected source replaces the user's choice: plain lists may be read as either. */
export function overridesChosenSource(chosen: ImportSourceId, detected: ImportSourceId | null): boolean {
  if (detected === null || detected === chosen) return false;
  return !(detected === 'things' && (chosen === 'anydo' || chosen === 'list'));
}
