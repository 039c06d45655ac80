import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': '最優先',
  'matrix.schedule': '予定に入れる',
  'matrix.delegate': '任せる',
  'matrix.later': '後で',
} satisfies TranslationTable;
