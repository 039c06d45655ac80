import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { other: '締め切り{count}件' },
  'agenda.deadlineToday': '今日が締め切り: {title}',
  'agenda.checkTodaysTasks': '今日のタスクを確認しましょう',
  'agenda.next': '次: {title}{at}',
} satisfies TranslationTable;
