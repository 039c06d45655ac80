import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': '作業セッション {date} · {range}',
} satisfies TranslationTable;
