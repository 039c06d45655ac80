import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': '종일',
  'calendarEvents.allDayDayOf': '종일 · {total}일 중 {day}일째',
  'calendarEvents.fromTime': '{time}부터',
  'calendarEvents.untilTime': '{time}까지',
  'calendarEvents.dateAllDay': '{date} · 종일',
} satisfies TranslationTable;
