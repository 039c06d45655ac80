import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': 'Gesperrte Listen',
  'exportLocked.body': {
    one: '{count} gesperrte Liste ist zu. Öffne sie, um ihre Aufgaben mitzunehmen, oder exportiere ohne sie.',
    other: '{count} gesperrte Listen sind zu. Öffne sie, um ihre Aufgaben mitzunehmen, oder exportiere ohne sie.',
  },
  'exportLocked.unlocked': 'Offen',
  'exportLocked.exportWithout': 'Ohne die gesperrten exportieren',
  'exportLocked.export': 'Exportieren',
} satisfies TranslationTable;
