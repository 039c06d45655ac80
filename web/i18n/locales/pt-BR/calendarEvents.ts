import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Dia inteiro',
  'calendarEvents.allDayDayOf': 'Dia inteiro · dia {day} de {total}',
  'calendarEvents.fromTime': 'a partir de {time}',
  'calendarEvents.untilTime': 'até {time}',
  'calendarEvents.dateAllDay': '{date} · dia inteiro',
} satisfies TranslationTable;
