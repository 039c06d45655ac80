import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': 'Mark “{title}” done',
  'reviewTidy.delete': 'Delete “{title}”',
  'reviewTidy.deleted': 'Task deleted, from reviews and history too',
} satisfies TranslationTable;
