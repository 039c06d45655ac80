import type { TranslationTable } from '../../types';

export default {
  'common.add': '추가',
  'common.cancel': '취소',
  'common.undo': '실행 취소',
  'common.today': '오늘',
  'common.tomorrow': '내일',
  'common.calendar': '캘린더',
  'common.focus': '집중',
  'common.resolutions': '다짐',
  'common.bucketList': '버킷리스트',
  'common.statistics': '통계',
  'common.close': '닫기',
  'common.dismiss': '닫기',
  'common.somethingWentWrong': '문제가 발생했습니다',
  'common.yourTasksAreSafeOnThis': '할 일은 이 기기에 안전하게 있습니다. 문제는 화면이지 데이터가 아닙니다.',
  'common.ifYouTellUsAboutThis': '저희에게 알려 주실 때는 아래 내용이 도움이 됩니다.',
  'common.folder': '폴더',
  'common.filter': '필터',
  'common.open': '열기',
  'common.min': '{m}분',
} satisfies TranslationTable;
