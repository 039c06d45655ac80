import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Phiên làm việc {date} · {range}',
  'sessions.movedTo': 'Đã chuyển phiên sang {when}',
} satisfies TranslationTable;
