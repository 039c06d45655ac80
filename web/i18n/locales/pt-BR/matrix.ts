import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Fazer primeiro',
  'matrix.schedule': 'Agendar',
  'matrix.delegate': 'Delegar',
  'matrix.later': 'Mais tarde',
} satisfies TranslationTable;
