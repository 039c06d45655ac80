import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Todo el día',
  'calendarEvents.allDayDayOf': 'Todo el día · día {day} de {total}',
  'calendarEvents.fromTime': 'desde las {time}',
  'calendarEvents.untilTime': 'hasta las {time}',
  'calendarEvents.dateAllDay': '{date} · todo el día',
} satisfies TranslationTable;
