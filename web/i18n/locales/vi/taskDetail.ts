import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Lặp lại tính từ ngày',
  'taskDetail.repeatsFromDateWithDeadline': 'Lặp lại tính từ ngày; hạn chót dịch theo',
  'taskDetail.repeatsFromDeadline': 'Lặp lại tính từ hạn chót',
  'taskDetail.addADateOrDeadlineSoTheRepeat': 'Thêm ngày hoặc hạn chót để biết lặp lại bắt đầu từ đâu',
} satisfies TranslationTable;
