import type { TranslationTable } from '../../types';

export default {
  'bin.title': '최근 삭제됨',
  'bin.hint': '삭제한 할 일은 30일 동안 여기에 남아 있다가 영구적으로 삭제됩니다.',
  'bin.empty': '지난 30일 동안 삭제한 항목이 없습니다.',
  'bin.restore': '복원',
  'bin.restoreNamed': '“{title}” 복원',
  'bin.restoreAll': '모두 복원',
  'bin.emptyBin': '모두 영구 삭제',
  'bin.deleteForever': '영구 삭제',
  'bin.deleteForeverNamed': '“{title}” 영구 삭제',
  'bin.deleted': '{date}에 삭제됨',
  'bin.daysLeft': { other: '{count}일 남음' },
  'bin.files': { other: '파일 {count}개' },
  'bin.restoredTo': '{list}(으)로 복원했습니다',
  'bin.restoredCount': { other: '할 일 {count}개를 복원했습니다' },
  'bin.foreverTitle': '“{title}”을(를) 영구 삭제할까요?',
  'bin.foreverHint': '내용과 파일이 모든 기기에서 삭제됩니다. 이 작업은 되돌릴 수 없습니다.',
  'bin.foreverManyTitle': { other: '할 일 {count}개를 영구 삭제할까요?' },
  'bin.foreverHintMany': '내용과 파일이 모든 기기에서 삭제됩니다. 이 작업은 되돌릴 수 없습니다.',
  'bin.deletedForGood': '영구 삭제했습니다',
} satisfies TranslationTable;
