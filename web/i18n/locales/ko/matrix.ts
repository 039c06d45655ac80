import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': '먼저 하기',
  'matrix.schedule': '일정 잡기',
  'matrix.delegate': '위임하기',
  'matrix.later': '나중에',
} satisfies TranslationTable;
