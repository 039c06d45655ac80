import type { TranslationTable } from '../../types';

export default {
  'done.title': '오늘 할 일 완료',
  'done.line': { other: '할 일 {count}개 완료' },
  'done.newPicture': '레벨 {level} 달성으로 새 그림',
  'done.share': '공유',
  'done.dialogTitle': '오늘, 완료',
  'done.savePicture': '그림 저장',
  'done.saved': '그림을 저장했습니다',
  'done.couldNotMake': '그림을 만들 수 없습니다',
} satisfies TranslationTable;
