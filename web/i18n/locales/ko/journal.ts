import type { TranslationTable } from '../../types';

export default {
  'journal.title': '일기',
  'journal.label': '일기',
  'journal.placeholder': '원한다면 오늘에 대해 몇 마디 남겨 보세요.',
  'journal.openMenu': '메뉴 열기',
  'journal.count': { other: '{count}개 항목' },
  'journal.off': '일기가 꺼져 있습니다.',
  'journal.turnOn': '켜기',
  'journal.empty': '아직 항목이 없습니다. 오늘 페이지에 한 줄을 쓰면 여기에 표시됩니다.',
  'journal.hint': '항목을 클릭하면 바꿀 수 있고, 비우면 삭제됩니다.',
  'journal.entryLabel': '{date} 일기',
} satisfies TranslationTable;
