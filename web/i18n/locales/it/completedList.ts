import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': 'Filtra le attività completate',
  'completedList.range': 'Periodo',
  'completedList.list': 'Lista',
  'completedList.anyList': 'Qualsiasi lista',
  'completedList.tag': 'Etichetta',
  'completedList.anyTag': 'Qualsiasi etichetta',
  'completedList.search': 'Cerca tra le completate',
  'completedList.clearSearch': 'Cancella ricerca',
  'completedList.sort': 'Ordina',
  'completedList.sortNewest': 'Prima le più recenti',
  'completedList.sortOldest': 'Prima le meno recenti',
  'completedList.sortTitle': 'Titolo',
  'completedList.sortList': 'Lista',
  'completedList.sortPriority': 'Priorità',
  'completedList.reset': 'Reimposta',
  'completedList.done': 'Completate: {length}',
  'completedList.dayCount': { one: '{count} attività', many: '{count} di attività', other: '{count} attività' },
  'completedList.noMatch': 'Nessuna attività completata corrisponde a questi filtri.',
  'completedList.none': 'Ancora niente di completato.',
} satisfies TranslationTable;
