import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Hoàn thành “{title}”',
  'taskRow.reopen': 'Mở lại “{title}”',
} satisfies TranslationTable;
