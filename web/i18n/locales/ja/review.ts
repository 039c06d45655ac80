import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': '締め切り（{deadline}）を過ぎています',
  'review.plannedAfterIt': '締め切り後に予定',
  'review.plannedOn': '{day}に予定',
  'review.noDateYet': '日付未設定',
} satisfies TranslationTable;
