import type { TranslationTable } from '../../types';

export default {
  'progress.ofTotal': '{done}/{total}',
  'progress.ofTotalUnit': '{done}/{total} {unit}',
} satisfies TranslationTable;
