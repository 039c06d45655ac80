import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Completar «{title}»',
  'taskRow.reopen': 'Reabrir «{title}»',
} satisfies TranslationTable;
