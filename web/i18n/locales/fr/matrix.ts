import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'À faire d’abord',
  'matrix.schedule': 'Planifier',
  'matrix.delegate': 'Déléguer',
  'matrix.later': 'Plus tard',
  'matrix.title': 'Matrice',
  'matrix.note': 'Importance selon la priorité · urgence selon la date. Faites glisser pour déplacer.',
  'matrix.doFirstHint': 'Urgent et important',
  'matrix.scheduleHint': 'Important, pas urgent',
  'matrix.delegateHint': 'Urgent, pas important',
  'matrix.laterHint': 'Ni urgent ni important',
  'matrix.nothingHere': 'Rien ici.',
  'matrix.count': { one: '{count} tâche', many: '{count} de tâches', other: '{count} tâches' },
} satisfies TranslationTable;
