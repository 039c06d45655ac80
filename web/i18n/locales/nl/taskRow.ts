import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': '‘{title}’ afvinken',
  'taskRow.reopen': '‘{title}’ heropenen',
} satisfies TranslationTable;
