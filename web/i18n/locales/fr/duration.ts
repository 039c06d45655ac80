import type { TranslationTable } from '../../types';

export default {
  'duration.weeks': { one: '{count} semaine', many: '{count} de semaines', other: '{count} semaines' },
  'duration.days': { one: '{count} jour', many: '{count} de jours', other: '{count} jours' },
  'duration.hours': { one: '{count} heure', many: '{count} d’heures', other: '{count} heures' },
  'duration.minutes': { one: '{count} minute', many: '{count} de minutes', other: '{count} minutes' },
  'duration.hoursMinutes': '{hours} h {minutes} min',
  'duration.before': '{duration} avant',
  'duration.atTimeOfTask': 'À l’heure de la tâche',
  'duration.onTheDayAt': '{time} le jour même',
  'duration.timeBefore': '{time}, {before}',
  'duration.compactMinutes': '{minutes} min',
  'duration.compactHours': '{hours} h',
  'duration.compactHoursMinutes': '{hours} h {minutes}',
} satisfies TranslationTable;
