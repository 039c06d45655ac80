import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Concluir “{title}”',
  'taskRow.reopen': 'Reabrir “{title}”',
} satisfies TranslationTable;
