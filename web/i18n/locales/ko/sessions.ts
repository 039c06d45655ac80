import type { TranslationTable } from '../../types';

export default {
  'sessions.reminderBody': '작업 세션 {date} · {range}',
  'sessions.movedTo': '세션을 {when}(으)로 옮김',
} satisfies TranslationTable;
