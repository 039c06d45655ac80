import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Language',
  'settings.languageAutomatic': 'Automatic ({language})',
  'settings.languageHint': "Follows this device's language unless you choose one here. Only changes this device.",
  'settings.updates': 'Updates',
} satisfies TranslationTable;
