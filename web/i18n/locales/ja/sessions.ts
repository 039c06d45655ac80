import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': '作業セッション {date} · {range}',
  'sessions.movedTo': 'セッションを {when} に移動しました',
} satisfies TranslationTable;
