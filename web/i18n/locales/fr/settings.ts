import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Langue',
  'settings.languageAutomatic': 'Automatique ({language})',
  'settings.languageHint': 'Suit la langue de cet appareil, sauf si vous en choisissez une ici. Ne change que cet appareil.',
  'settings.updates': 'Mises à jour',
} satisfies TranslationTable;
