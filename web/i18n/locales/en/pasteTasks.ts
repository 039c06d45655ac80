import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': 'Paste tasks…',
  'pasteTasks.title': 'Paste tasks',
  'pasteTasks.label': 'Tasks, one a line',
  'pasteTasks.hint': 'Dates and repeats in a line are read as when typed. Indented lines become subtasks (with a marker such as “- ”) or notes.',
  'pasteTasks.add': { one: 'Add {count} task', other: 'Add {count} tasks' },
  'pasteTasks.tooMany': 'Only the first {max} are added at a time.',
  'pasteTasks.added': { one: 'Added {count} task to {list}.', other: 'Added {count} tasks to {list}.' },
} satisfies TranslationTable;
