import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': '{tasks} moved to {to}',
  'bulk.movedSomeStayed': '{tasks} moved to {to}. Tasks with files stayed.',
  'bulk.dateCleared': '{tasks}: date cleared',
  'bulk.set': '{tasks}: {what}',
  'bulk.tagAdded': '#{tag} added to {tasks}',
  'bulk.tagRemoved': '#{tag} removed from {tasks}',
  'bulk.completed': '{tasks} completed',
  'bulk.deleted': '{tasks} deleted',
  'bulk.madeSubtasks': '{tasks} put under “{title}”',
  'bulk.madeSubtasksSomeStayed': '{tasks} put under “{title}”. Tasks with files stayed tasks.',
  'bulk.madeSubtasksNone': 'Tasks with files stay tasks; nothing was put under it.',
} satisfies TranslationTable;
