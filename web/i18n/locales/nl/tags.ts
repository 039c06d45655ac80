import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': 'Labels',
  'tags.none': 'Nog geen labels. Voeg er een toe aan een taak met #, zoals #thuis.',
} satisfies TranslationTable;
