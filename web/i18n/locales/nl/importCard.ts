import type { TranslationTable } from '../../types';

export default {
  'importCard.title': 'Kom je van een andere app?',
  'importCard.body': 'Neem je taken mee: Quorvane leest de bestanden die andere takenbeheerders exporteren, of een lijst die je plakt.',
  'importCard.import': 'Importeren',
  'importCard.dismiss': 'Niet meer tonen',
} satisfies TranslationTable;
