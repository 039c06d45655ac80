import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': '잠긴 목록',
  'exportLocked.body': { other: '잠긴 목록 {count}개가 닫혀 있습니다. 열어서 할 일을 포함하거나 빼고 내보내세요.' },
  'exportLocked.unlocked': '열림',
  'exportLocked.exportWithout': '잠긴 목록 없이 내보내기',
  'exportLocked.export': '내보내기',
} satisfies TranslationTable;
