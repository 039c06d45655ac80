import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Zuerst erledigen',
  'matrix.schedule': 'Einplanen',
  'matrix.delegate': 'Delegieren',
  'matrix.later': 'Später',
} satisfies TranslationTable;
