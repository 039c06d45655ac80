import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Session de travail {date} · {range}',
  'sessions.movedTo': 'Session déplacée au {when}',
} satisfies TranslationTable;
