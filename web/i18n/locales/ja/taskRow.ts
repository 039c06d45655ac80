import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': '「{title}」を完了',
  'taskRow.reopen': '「{title}」を再開',
} satisfies TranslationTable;
