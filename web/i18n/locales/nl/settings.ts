import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Taal',
  'settings.languageAutomatic': 'Automatisch ({language})',
  'settings.languageHint': 'Volgt de taal van dit apparaat, tenzij je hier een taal kiest. Geldt alleen voor dit apparaat.',
  'settings.updates': 'Updates',
} satisfies TranslationTable;
