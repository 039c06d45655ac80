import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': 'Đã quá hạn chót: {deadline}',
  'review.plannedAfterIt': 'lên kế hoạch sau hạn chót',
  'review.plannedOn': 'lên kế hoạch vào {day}',
  'review.noDateYet': 'chưa có ngày',
} satisfies TranslationTable;
