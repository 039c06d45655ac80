import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': 'Etichette',
  'tags.none': 'Ancora nessuna etichetta. Aggiungine una a un’attività con #, come #casa.',
} satisfies TranslationTable;
