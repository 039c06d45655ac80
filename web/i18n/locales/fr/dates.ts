import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': 'Hier',
  'dates.justNow': 'À l’instant',
  'dates.minutesAgo': { one: 'Il y a {count} minute', many: 'Il y a {count} de minutes', other: 'Il y a {count} minutes' },
  'dates.hoursAgo': { one: 'Il y a {count} heure', many: 'Il y a {count} d’heures', other: 'Il y a {count} heures' },
  'dates.daysAgo': { one: 'Il y a {count} jour', many: 'Il y a {count} de jours', other: 'Il y a {count} jours' },
  'dates.listSeparator': ', ',
  'dates.minutesLate': { one: '{count} minute de retard', many: '{count} de minutes de retard', other: '{count} minutes de retard' },
  'dates.hoursLate': { one: '{count} heure de retard', many: '{count} d’heures de retard', other: '{count} heures de retard' },
  'dates.dueNow': 'Maintenant',
  'dates.minutesLeft': { one: '{count} minute restante', many: '{count} de minutes restantes', other: '{count} minutes restantes' },
} satisfies TranslationTable;
