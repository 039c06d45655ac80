import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'À faire d’abord',
  'matrix.schedule': 'Planifier',
  'matrix.delegate': 'Déléguer',
  'matrix.later': 'Plus tard',
} satisfies TranslationTable;
