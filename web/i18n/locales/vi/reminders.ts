import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · vẫn chưa xong',
  'reminders.titleIn': '{title} · sau {when}',
} satisfies TranslationTable;
