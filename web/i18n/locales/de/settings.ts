import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Sprache',
  'settings.languageAutomatic': 'Automatisch ({language})',
  'settings.languageHint': 'Folgt der Sprache dieses Geräts, sofern du hier keine auswählst. Gilt nur für dieses Gerät.',
  'settings.updates': 'Updates',
} satisfies TranslationTable;
