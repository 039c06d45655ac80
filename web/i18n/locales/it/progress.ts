import type { TranslationTable } from '../../types';

export default {
  'progress.ofTotal': '{done} di {total}',
  'progress.ofTotalUnit': '{done} di {total} {unit}',
} satisfies TranslationTable;
