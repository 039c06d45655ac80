import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Hele dag',
  'calendarEvents.allDayDayOf': 'Hele dag · dag {day} van {total}',
  'calendarEvents.fromTime': 'vanaf {time}',
  'calendarEvents.untilTime': 'tot {time}',
  'calendarEvents.dateAllDay': '{date} · hele dag',
} satisfies TranslationTable;
