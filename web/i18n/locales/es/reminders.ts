import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · sigue pendiente',
  'reminders.titleIn': '{title} · en {when}',
} satisfies TranslationTable;
