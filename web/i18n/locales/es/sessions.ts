import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Sesión de trabajo {date} · {range}',
  'sessions.movedTo': 'Sesión movida a {when}',
} satisfies TranslationTable;
