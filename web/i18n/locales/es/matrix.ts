import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Hacer primero',
  'matrix.schedule': 'Programar',
  'matrix.delegate': 'Delegar',
  'matrix.later': 'Más tarde',
} satisfies TranslationTable;
