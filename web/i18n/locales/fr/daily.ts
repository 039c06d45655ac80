import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': 'Échéance dépassée',
  'daily.deadlineTodayAt': 'Échéance aujourd’hui à {time}',
  'daily.deadlineToday': 'Échéance aujourd’hui',
  'daily.deadlineTomorrowAt': 'Échéance demain à {time}',
  'daily.deadlineInDays': { one: 'Échéance dans {count} jour', many: 'Échéance dans {count} de jours', other: 'Échéance dans {count} jours' },
} satisfies TranslationTable;
