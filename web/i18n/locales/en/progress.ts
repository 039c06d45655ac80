import type { TranslationTable } from '../../types';

export default {
  'progress.ofTotal': '{done} of {total}',
  'progress.ofTotalUnit': '{done} of {total} {unit}',
} satisfies TranslationTable;
