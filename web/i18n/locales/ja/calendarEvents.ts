import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': '終日',
  'calendarEvents.allDayDayOf': '終日 · {total} 日中 {day} 日目',
  'calendarEvents.fromTime': '{time} から',
  'calendarEvents.untilTime': '{time} まで',
  'calendarEvents.dateAllDay': '{date} · 終日',
} satisfies TranslationTable;
