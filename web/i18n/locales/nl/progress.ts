import type { TranslationTable } from '../../types';

export default {
  'progress.ofTotal': '{done} van {total}',
  'progress.ofTotalUnit': '{done} van {total} {unit}',
} satisfies TranslationTable;
