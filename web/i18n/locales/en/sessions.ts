import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Work session {date} · {range}',
  'sessions.movedTo': 'Session moved to {when}',
} satisfies TranslationTable;
