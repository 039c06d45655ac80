import type { TranslationTable } from '../../types';

export default {
  'list.newList': '새 목록',
  'list.name': '이름',
  'list.colour': '색상',
  'list.newFolder': '새 폴더…',
  'list.privacy': '개인 정보',
  'list.off': '끔',
  'list.overviewTitle': '목록',
  'list.inbox': '받은 편지함',
  'list.emptyFolder': '아직 목록이 없습니다',
} satisfies TranslationTable;
