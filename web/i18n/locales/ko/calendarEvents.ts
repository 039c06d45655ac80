import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': '종일',
  'calendarEvents.allDayDayOf': '종일 · {total}일 중 {day}일째',
  'calendarEvents.fromTime': '{time}부터',
  'calendarEvents.untilTime': '{time}까지',
  'calendarEvents.dateAllDay': '{date} · 종일',
  'calendarEvents.fromSource': '{name}에서',
  'calendarEvents.noLongerThere': '그 일정은 더 이상 캘린더에 없습니다.',
  'calendarEvents.close': '닫기',
  'calendarEvents.openLink': '일정 링크 열기',
  'calendarEvents.openMap': '지도에서 {place} 보기',
  'calendarEvents.sharedFromDevice': '{device}에서 공유됨. Quorvane에서는 바꿀 수 없습니다. 수정하거나 삭제하려면 그 휴대폰의 캘린더 앱을 사용하세요.',
  'calendarEvents.fromACalendarYouSubscribedTo': '구독한 캘린더에서 이 기기로 읽어 온 일정입니다. Quorvane에서는 바꿀 수 없습니다.',
  'calendarEvents.dismissedNote': '목록에서 숨겼습니다. 캘린더에는 계속 표시됩니다.',
  'calendarEvents.showAgain': '목록에 다시 표시',
  'calendarEvents.dismissFromList': '목록에서 숨기기',
  'calendarEvents.added': '“{name}” 추가됨',
  'calendarEvents.whereTheLinkIs': '캘린더 앱에서 “구독”, “공유” 또는 iCal 형식의 비밀 주소를 찾아 그 링크를 여기에 붙여 넣으세요.',
  'calendarEvents.showDismissed': { other: '숨긴 일정 {count}개 다시 표시' },
} satisfies TranslationTable;
