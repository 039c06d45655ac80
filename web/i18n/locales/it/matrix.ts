import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Fai subito',
  'matrix.schedule': 'Pianifica',
  'matrix.delegate': 'Delega',
  'matrix.later': 'Più tardi',
  'matrix.title': 'Matrice',
  'matrix.note': 'Importanza dalla priorità · urgenza dalla data. Trascina per spostare.',
  'matrix.doFirstHint': 'Urgente e importante',
  'matrix.scheduleHint': 'Importante, non urgente',
  'matrix.delegateHint': 'Urgente, non importante',
  'matrix.laterHint': 'Né urgente né importante',
  'matrix.nothingHere': 'Qui non c’è niente.',
  'matrix.count': { one: '{count} attività', many: '{count} di attività', other: '{count} attività' },
} satisfies TranslationTable;
