import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(제목 없음)',
  'calendar.couldNotReadThisCalendar': '이 캘린더를 읽을 수 없습니다',
  'calendar.couldNotReadThatCalendar': '해당 캘린더를 읽을 수 없습니다',
  'calendar.calendarFileSavedImportItInto': '캘린더 파일을 저장했습니다. Google, Apple 또는 Outlook 캘린더로 가져오세요.',
  'calendar.feeds': '구독한 캘린더',
  'calendar.feedsHint': '일정이 할 일 옆에 표시됩니다. 캘린더에는 아무것도 쓰지 않습니다.',
  'calendar.feedLink': '캘린더 링크(https 또는 webcal)',
  'calendar.subscribe': '구독',
  'calendar.removeFeed': '{name} 제거',
  'calendar.showFeed': '{name} 표시',
  'calendar.signInForFeeds': '캘린더를 구독하려면 로그인하세요.',
  'calendar.showInLists': '오늘 및 날짜별 목록에 일정 표시',
  'calendar.exportTitle': '할 일을 캘린더 파일로 내보내기',
  'calendar.exportIcs': 'ICS 내보내기',
  'calendar.exportFailed': '캘린더 파일을 저장할 수 없습니다.',
  'calendar.hideEvent': '{title} 숨기기',
  'calendar.eventsToday': '오늘의 일정',
  'calendar.eventsOn': '일정 · {day}',
} satisfies TranslationTable;
