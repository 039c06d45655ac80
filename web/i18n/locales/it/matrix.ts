import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Fai subito',
  'matrix.schedule': 'Pianifica',
  'matrix.delegate': 'Delega',
  'matrix.later': 'Più tardi',
} satisfies TranslationTable;
