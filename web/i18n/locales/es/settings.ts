import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Idioma',
  'settings.languageAutomatic': 'Automático ({language})',
  'settings.languageHint': 'Sigue el idioma de este dispositivo, a menos que elijas uno aquí. Solo cambia este dispositivo.',
  'settings.updates': 'Actualizaciones',
} satisfies TranslationTable;
