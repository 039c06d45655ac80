import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Cả ngày',
  'calendarEvents.allDayDayOf': 'Cả ngày · ngày {day}/{total}',
  'calendarEvents.fromTime': 'từ {time}',
  'calendarEvents.untilTime': 'đến {time}',
  'calendarEvents.dateAllDay': '{date} · cả ngày',
} satisfies TranslationTable;
