import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { other: '未完了{count}件' },
  'printDay.done': { other: '完了{count}件' },
  'printDay.habits': { other: '習慣{count}件' },
  'printDay.since': '{date}から',
  'printDay.everythingDone': '今日の分はすべて完了しました。',
  'printDay.nothingDue': '今日の予定はありません。',
  'printDay.toDoHeading': 'やること',
  'printDay.printToday': '今日を印刷',
} satisfies TranslationTable;
