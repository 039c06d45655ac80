import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · toujours en cours',
  'reminders.titleIn': '{title} · dans {when}',
} satisfies TranslationTable;
