import { t } from '../i18n';
import type { List } from '../model';
import { drawnAfter, store, viewsDrawn, type AddTaskInput, type VeskState } from '../store';
import { IMPORT_BATCH, IMPORTED_FROM_KEY } from './constants';
import type { ImportedTask, ImportResult, ImportSourceId } from './types';

/** What an import added. */
export interface ImportCounts {
  readonly tasks: number;
  readonly lists: number;
  readonly tags: number;
}

/** The store's input of one imported task in the list of that id. */
export function taskInputOf(task: ImportedTask, listId: string | null): AddTaskInput {
  const input: AddTaskInput = {
    title: task.title,
    notes: task.notes,
    listId,
    tags: task.tags,
    priority: task.priority,
    due: task.due,
    deadline: task.deadline,
    recurrence: task.recurrence,
    subtasks: task.subtasks,
    reminders: [...new Set(task.reminders ?? [])].sort((a, b) => a - b),
  };
  if (task.status === 'done') {
    input.done = true;
    input.completedAt = task.completedAt;
  }
  return input;
}

function liveListsByName(lists: VeskState['lists']): Map<string, List> {
  const byName = new Map<string, List>();
  // A bucket-list item is a list too, but an import's tasks never become its steps.
  for (const list of lists.values()) if (!list.deleted && !list.bucket && !byName.has(list.name.toLowerCase())) byName.set(list.name.toLowerCase(), list);
  return byName;
}

/** Makes the import's lists not found in `byName` (adding them there) and its tags; counts what it made. */
function madeListsAndTags(result: ImportResult, byName: Map<string, List>): { listsMade: number; tagsMade: number } {
  let listsMade = 0;
  for (const name of result.lists) {
    if (byName.has(name.toLowerCase())) continue;
    byName.set(name.toLowerCase(), store.getState().addList(name));
    listsMade += 1;
  }
  const tagsBefore = new Set([...store.getState().tags.values()].filter((tag) => !tag.deleted).map((tag) => tag.name));
  store.getState().ensureTags(result.tags);
  return { listsMade, tagsMade: result.tags.filter((name) => !tagsBefore.has(name)).length };
}

/**
 * Adds an import to the store: lists reused by name (any case) or made, its tags made, and the tasks
 * in batches (`batch` tasks each) with a turn for the page after the lists and after each batch, so
 * tens of thousands never freeze it. The page draws the lists and each batch in a turn of its own
 * after the one that writes them, and the next batch waits for the frame that shows them.
 */
export async function addImport(
  result: ImportResult,
  source: ImportSourceId,
  onProgress: (done: number, count: number) => void = () => undefined,
  pause: () => Promise<void> = viewsDrawn,
  batch: number = IMPORT_BATCH,
): Promise<ImportCounts> {
  const byName = liveListsByName(store.getState().lists);
  const { listsMade, tagsMade } = drawnAfter(() => madeListsAndTags(result, byName));
  let added = 0;
  const step = Math.max(1, Math.floor(batch));
  onProgress(0, result.tasks.length);
  await pause();
  for (let at = 0; at < result.tasks.length; at += step) {
    const inputs = result.tasks.slice(at, at + step).map((task) => taskInputOf(task, task.listName ? (byName.get(task.listName.toLowerCase())?.id ?? null) : null));
    added += drawnAfter(() => store.getState().addTasks(inputs, { imported: true })).length;
    onProgress(Math.min(at + step, result.tasks.length), result.tasks.length);
    await pause();
  }
  try {
    localStorage.setItem(IMPORTED_FROM_KEY, source);
  } catch {
    // A page without storage still has its tasks; only the achievement's hint is lost.
  }
  return { tasks: added, lists: listsMade, tags: tagsMade };
}

/** "Imported 12 tasks, 2 lists and 3 tags." */
export function importedSummary(counts: ImportCounts): string {
  return t('import.importedSummary', {
    tasks: t('import.summaryTasks', { count: counts.tasks }),
    lists: counts.lists > 0 ? t('import.summaryLists', { count: counts.lists }) : '',
    tags: counts.tags > 0 ? t('import.summaryTags', { count: counts.tags }) : '',
  });
}
