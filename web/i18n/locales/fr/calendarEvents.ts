import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Toute la journée',
  'calendarEvents.allDayDayOf': 'Toute la journée · jour {day} sur {total}',
  'calendarEvents.fromTime': 'à partir de {time}',
  'calendarEvents.untilTime': 'jusqu’à {time}',
  'calendarEvents.dateAllDay': '{date} · toute la journée',
} satisfies TranslationTable;
