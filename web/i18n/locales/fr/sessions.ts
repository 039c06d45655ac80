import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Session de travail {date} · {range}',
} satisfies TranslationTable;
