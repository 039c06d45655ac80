import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Lingua',
  'settings.languageAutomatic': 'Automatica ({language})',
  'settings.languageHint': 'Segue la lingua di questo dispositivo, a meno che tu non ne scelga una qui. Cambia solo questo dispositivo.',
  'settings.updates': 'Aggiornamenti',
} satisfies TranslationTable;
