import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · still open',
  'reminders.titleIn': '{title} · in {when}',
} satisfies TranslationTable;
