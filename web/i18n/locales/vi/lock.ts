import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Không thể chia sẻ danh sách đã khóa. Hãy gỡ khóa trước.',
} satisfies TranslationTable;
