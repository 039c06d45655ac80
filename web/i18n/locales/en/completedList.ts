import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': 'Filter completed tasks',
  'completedList.range': 'Range',
  'completedList.list': 'List',
  'completedList.anyList': 'Any list',
  'completedList.tag': 'Tag',
  'completedList.anyTag': 'Any tag',
  'completedList.search': 'Search completed',
  'completedList.clearSearch': 'Clear search',
  'completedList.sort': 'Sort',
  'completedList.sortNewest': 'Newest first',
  'completedList.sortOldest': 'Oldest first',
  'completedList.sortTitle': 'Title',
  'completedList.sortList': 'List',
  'completedList.sortPriority': 'Priority',
  'completedList.reset': 'Reset',
  'completedList.done': '{length} done',
  'completedList.dayCount': { one: '{count} task', other: '{count} tasks' },
  'completedList.noMatch': 'Nothing completed matches these filters.',
  'completedList.none': 'Nothing completed yet.',
} satisfies TranslationTable;
