import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Completa «{title}»',
  'taskRow.reopen': 'Riapri «{title}»',
} satisfies TranslationTable;
