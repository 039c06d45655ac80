import type { TranslationTable } from '../../types';

export default {
  'progress.ofTotal': '{done} sur {total}',
  'progress.ofTotalUnit': '{done} sur {total} {unit}',
} satisfies TranslationTable;
