import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { other: '{count} hạn chót' },
  'agenda.deadlineToday': 'Hạn chót hôm nay: {title}',
  'agenda.checkTodaysTasks': 'Xem các việc hôm nay',
  'agenda.next': 'Tiếp theo: {title}{at}',
} satisfies TranslationTable;
