import type { TranslationTable } from '../../types';

export default {
  'importCard.title': 'Kommst du von einer anderen App?',
  'importCard.body': 'Nimm deine Aufgaben mit: Quorvane liest die Dateien, die andere Aufgabenverwaltungen exportieren, oder eine Liste, die du einfügst.',
  'importCard.import': 'Importieren',
  'importCard.dismiss': 'Nicht mehr anzeigen',
} satisfies TranslationTable;
