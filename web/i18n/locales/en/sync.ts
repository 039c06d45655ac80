import type { TranslationTable } from '../../types';

export default {
  'sync.notUploaded': 'Kept back, not uploaded: {names}',
} satisfies TranslationTable;
