import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': '할 일',
  'sections.show': '{name} 펼치기',
  'sections.hide': '{name} 접기',
  'sections.options': '{name} 옵션',
  'sections.rename': '이름 바꾸기',
  'sections.addBelow': '아래에 섹션 추가',
  'sections.delete': '섹션 삭제',
  'sections.deleteQuestion': '“{name}”을(를) 삭제할까요?',
  'sections.deleteBody': '섹션의 할 일은 섹션 없이 목록에 남습니다.',
  'sections.empty': '할 일이 없습니다. 여기로 드래그하세요.',
  'sections.namePlaceholder': '섹션 이름',
  'sections.nameLabel': '섹션 이름',
  'sections.deleteTitle': '“{name}”을(를) 삭제할까요?',
} satisfies TranslationTable;
