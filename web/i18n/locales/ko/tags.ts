import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': '태그',
  'tags.none': '아직 태그가 없습니다. #집처럼 #을 붙여 할 일에 추가하세요.',
} satisfies TranslationTable;
