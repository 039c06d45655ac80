import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': 'Aún sin empezar',
  'deadlinePace.onCourse': 'A buen ritmo',
  'deadlinePace.late': '{late} a este ritmo · hacen falta {rate}',
  'deadlinePace.lateBy': { one: '{count} día de retraso', many: '{count} de días de retraso', other: '{count} días de retraso' },
  'deadlinePace.perDay': { one: '{count} al día', many: '{count} al día', other: '{count} al día' },
  'deadlinePace.perDayUnit': '{amount} al día',
  'deadlinePace.risk': '«{title}» acabará con {late} a este ritmo',
  'deadlinePace.daysLeft': { one: 'Queda {count} día', many: 'Quedan {count} de días', other: 'Quedan {count} días' },
  'deadlinePace.movedPast': 'Ahora planeada después de su fecha límite ({deadline})',
  'deadlinePace.movedPastMany': {
    one: '{count} tarea está ahora planeada después de su fecha límite',
    many: '{count} de tareas están ahora planeadas después de sus fechas límite',
    other: '{count} tareas están ahora planeadas después de sus fechas límite',
  },
} satisfies TranslationTable;
