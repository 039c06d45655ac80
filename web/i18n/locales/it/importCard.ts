import type { TranslationTable } from '../../types';

export default {
  'importCard.title': 'Arrivi da un’altra app?',
  'importCard.body': 'Porta con te le tue attività: Quorvane legge i file esportati da altri gestori di attività, o una lista che incolli.',
  'importCard.import': 'Importa',
  'importCard.dismiss': 'Non mostrare più',
} satisfies TranslationTable;
