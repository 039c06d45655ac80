import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Sessione di lavoro {date} · {range}',
  'sessions.movedTo': 'Sessione spostata a {when}',
} satisfies TranslationTable;
