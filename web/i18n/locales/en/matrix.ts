import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Do first',
  'matrix.schedule': 'Schedule',
  'matrix.delegate': 'Delegate',
  'matrix.later': 'Later',
} satisfies TranslationTable;
