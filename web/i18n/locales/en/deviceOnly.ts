import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.filesStay': 'Tasks with files stay out of lists kept on this device only.',
} satisfies TranslationTable;
