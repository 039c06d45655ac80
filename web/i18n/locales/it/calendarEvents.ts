import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Tutto il giorno',
  'calendarEvents.allDayDayOf': 'Tutto il giorno · giorno {day} di {total}',
  'calendarEvents.fromTime': 'dalle {time}',
  'calendarEvents.untilTime': 'fino alle {time}',
  'calendarEvents.dateAllDay': '{date} · tutto il giorno',
} satisfies TranslationTable;
