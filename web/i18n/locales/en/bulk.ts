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
} satisfies TranslationTable;
