import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': '마감일 지남: {deadline}',
  'review.plannedAfterIt': '마감 이후로 계획됨',
  'review.plannedOn': '{day}로 계획됨',
  'review.noDateYet': '아직 날짜 없음',
} satisfies TranslationTable;
