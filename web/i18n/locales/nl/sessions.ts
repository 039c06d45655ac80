import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Werksessie {date} · {range}',
} satisfies TranslationTable;
