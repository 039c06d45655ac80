import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': 'Non ancora iniziata',
  'deadlinePace.onCourse': 'In linea',
  'deadlinePace.late': '{late} a questo ritmo · servono {rate}',
  'deadlinePace.lateBy': { one: '{count} giorno di ritardo', many: '{count} di giorni di ritardo', other: '{count} giorni di ritardo' },
  'deadlinePace.perDay': { one: '{count} al giorno', many: '{count} al giorno', other: '{count} al giorno' },
  'deadlinePace.perDayUnit': '{amount} al giorno',
  'deadlinePace.risk': '«{title}» finirà con {late} a questo ritmo',
  'deadlinePace.daysLeft': { one: 'Manca {count} giorno', many: 'Mancano {count} di giorni', other: 'Mancano {count} giorni' },
  'deadlinePace.movedPast': 'Ora pianificata dopo la scadenza ({deadline})',
  'deadlinePace.movedPastMany': {
    one: '{count} attività è ora pianificata dopo la scadenza',
    many: '{count} di attività sono ora pianificate dopo la scadenza',
    other: '{count} attività sono ora pianificate dopo la scadenza',
  },
} satisfies TranslationTable;
