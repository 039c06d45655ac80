import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Sesión de trabajo {date} · {range}',
} satisfies TranslationTable;
