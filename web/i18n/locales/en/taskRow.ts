import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Complete “{title}”',
  'taskRow.reopen': 'Reopen “{title}”',
} satisfies TranslationTable;
