import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Sessione di lavoro {date} · {range}',
} satisfies TranslationTable;
