import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Work session {date} · {range}',
} satisfies TranslationTable;
