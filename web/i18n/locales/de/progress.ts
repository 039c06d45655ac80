import type { TranslationTable } from '../../types';

export default {
  'progress.ofTotal': '{done} von {total}',
  'progress.ofTotalUnit': '{done} von {total} {unit}',
} satisfies TranslationTable;
