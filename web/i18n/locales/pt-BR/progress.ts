import type { TranslationTable } from '../../types';

export default {
  'progress.ofTotal': '{done} de {total}',
  'progress.ofTotalUnit': '{done} de {total} {unit}',
} satisfies TranslationTable;
