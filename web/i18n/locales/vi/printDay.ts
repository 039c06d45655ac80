import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { other: '{count} việc cần làm' },
  'printDay.done': { other: '{count} đã xong' },
  'printDay.habits': { other: '{count} thói quen' },
  'printDay.since': 'từ {date}',
  'printDay.everythingDone': 'Mọi việc hôm nay đã xong.',
  'printDay.nothingDue': 'Hôm nay không có việc đến hạn.',
  'printDay.toDoHeading': 'Cần làm',
  'printDay.printToday': 'In hôm nay',
} satisfies TranslationTable;
