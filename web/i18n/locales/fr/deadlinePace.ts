import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': 'Pas encore commencée',
  'deadlinePace.onCourse': 'Dans les temps',
  'deadlinePace.late': '{late} à ce rythme · il faut {rate}',
  'deadlinePace.lateBy': { one: '{count} jour de retard', many: '{count} de jours de retard', other: '{count} jours de retard' },
  'deadlinePace.perDay': { one: '{count} par jour', many: '{count} par jour', other: '{count} par jour' },
  'deadlinePace.perDayUnit': '{amount} par jour',
  'deadlinePace.risk': '« {title} » aura {late} à ce rythme',
  'deadlinePace.daysLeft': { one: '{count} jour restant', many: '{count} de jours restants', other: '{count} jours restants' },
  'deadlinePace.movedPast': 'Désormais prévue après son échéance ({deadline})',
  'deadlinePace.movedPastMany': {
    one: '{count} tâche est désormais prévue après son échéance',
    many: '{count} de tâches sont désormais prévues après leur échéance',
    other: '{count} tâches sont désormais prévues après leur échéance',
  },
} satisfies TranslationTable;
