import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': 'Afgeronde taken filteren',
  'completedList.range': 'Periode',
  'completedList.list': 'Lijst',
  'completedList.anyList': 'Alle lijsten',
  'completedList.tag': 'Label',
  'completedList.anyTag': 'Alle labels',
  'completedList.search': 'Afgeronde taken doorzoeken',
  'completedList.clearSearch': 'Zoekopdracht wissen',
  'completedList.sort': 'Sorteren',
  'completedList.sortNewest': 'Nieuwste eerst',
  'completedList.sortOldest': 'Oudste eerst',
  'completedList.sortTitle': 'Titel',
  'completedList.sortList': 'Lijst',
  'completedList.sortPriority': 'Prioriteit',
  'completedList.reset': 'Herstellen',
  'completedList.done': '{length} afgerond',
  'completedList.dayCount': { one: '{count} taak', other: '{count} taken' },
  'completedList.noMatch': 'Geen afgeronde taken die bij deze filters passen.',
  'completedList.none': 'Nog niets afgerond.',
} satisfies TranslationTable;
