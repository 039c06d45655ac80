import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Làm trước',
  'matrix.schedule': 'Lên lịch',
  'matrix.delegate': 'Giao việc',
  'matrix.later': 'Để sau',
} satisfies TranslationTable;
