import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': '“{title}” 완료',
  'taskRow.reopen': '“{title}” 다시 열기',
} satisfies TranslationTable;
