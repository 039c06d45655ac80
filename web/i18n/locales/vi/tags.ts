import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': 'Thẻ',
  'tags.none': 'Chưa có thẻ nào. Thêm thẻ cho công việc bằng #, ví dụ #nhà.',
} satisfies TranslationTable;
