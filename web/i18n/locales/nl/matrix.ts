import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Eerst doen',
  'matrix.schedule': 'Inplannen',
  'matrix.delegate': 'Delegeren',
  'matrix.later': 'Later',
} satisfies TranslationTable;
