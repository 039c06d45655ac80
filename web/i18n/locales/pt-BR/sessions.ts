import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Sessão de trabalho {date} · {range}',
  'sessions.movedTo': 'Sessão movida para {when}',
} satisfies TranslationTable;
