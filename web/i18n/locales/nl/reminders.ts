import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · nog open',
  'reminders.titleIn': '{title} · over {when}',
} satisfies TranslationTable;
