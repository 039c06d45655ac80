import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Ganztägig',
  'calendarEvents.allDayDayOf': 'Ganztägig · Tag {day} von {total}',
  'calendarEvents.fromTime': 'ab {time}',
  'calendarEvents.untilTime': 'bis {time}',
  'calendarEvents.dateAllDay': '{date} · ganztägig',
} satisfies TranslationTable;
