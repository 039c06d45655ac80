import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · ancora aperta',
  'reminders.titleIn': '{title} · tra {when}',
} satisfies TranslationTable;
