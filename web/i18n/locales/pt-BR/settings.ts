import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Idioma',
  'settings.languageAutomatic': 'Automático ({language})',
  'settings.languageHint': 'Segue o idioma deste dispositivo, a menos que você escolha um aqui. Só altera este dispositivo.',
  'settings.updates': 'Atualizações',
} satisfies TranslationTable;
