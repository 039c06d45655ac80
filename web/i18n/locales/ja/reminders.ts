import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · 未完了',
  'reminders.titleIn': '{title} · {when}後',
} satisfies TranslationTable;
