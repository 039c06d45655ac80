import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Sessão de trabalho {date} · {range}',
} satisfies TranslationTable;
