import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Arbeitsblock {date} · {range}',
  'sessions.movedTo': 'Arbeitsblock verschoben auf {when}',
} satisfies TranslationTable;
