import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': 'Werksessie {date} · {range}',
  'sessions.movedTo': 'Sessie verplaatst naar {when}',
} satisfies TranslationTable;
