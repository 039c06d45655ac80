import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · noch offen',
  'reminders.titleIn': '{title} · in {when}',
} satisfies TranslationTable;
