import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Terminer « {title} »',
  'taskRow.reopen': 'Rouvrir « {title} »',
} satisfies TranslationTable;
