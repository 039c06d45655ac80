import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Phiên làm việc {date} · {range}',
} satisfies TranslationTable;
