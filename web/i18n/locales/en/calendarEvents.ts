import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'All day',
  'calendarEvents.allDayDayOf': 'All day · day {day} of {total}',
  'calendarEvents.fromTime': 'from {time}',
  'calendarEvents.untilTime': 'until {time}',
  'calendarEvents.dateAllDay': '{date} · all day',
} satisfies TranslationTable;
