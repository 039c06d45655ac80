import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Arbeitsblock {date} · {range}',
} satisfies TranslationTable;
