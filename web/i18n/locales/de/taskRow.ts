import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': '„{title}“ erledigen',
  'taskRow.reopen': '„{title}“ wieder öffnen',
} satisfies TranslationTable;
