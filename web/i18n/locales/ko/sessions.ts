import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': '작업 세션 {date} · {range}',
} satisfies TranslationTable;
