import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': 'Tous les jours',
  'recurrence.everyDays': { one: 'Tous les jours', many: 'Tous les {count} de jours', other: 'Tous les {count} jours' },
  'recurrence.weekdays': 'En semaine',
  'recurrence.weekly': 'Toutes les semaines',
  'recurrence.everyWeeks': { one: 'Toutes les semaines', many: 'Toutes les {count} de semaines', other: 'Toutes les {count} semaines' },
  'recurrence.monthly': 'Tous les mois',
  'recurrence.everyMonth': 'Tous les mois',
  'recurrence.everyMonths': { one: 'Tous les mois', many: 'Tous les {count} de mois', other: 'Tous les {count} mois' },
  'recurrence.yearly': 'Tous les ans',
  'recurrence.everyYear': 'Tous les ans',
  'recurrence.everyYears': { one: 'Tous les ans', many: 'Tous les {count} d’ans', other: 'Tous les {count} ans' },
  'recurrence.onDays': '{base} le {days}',
  'recurrence.onNth1': '{base} le premier {weekday}',
  'recurrence.onNth2': '{base} le deuxième {weekday}',
  'recurrence.onNth3': '{base} le troisième {weekday}',
  'recurrence.onNth4': '{base} le quatrième {weekday}',
  'recurrence.onNthLast': '{base} le dernier {weekday}',
  'recurrence.ofMonth': '{text} en {month}',
  'recurrence.until': '{base} jusqu’au {date}',
} satisfies TranslationTable;
