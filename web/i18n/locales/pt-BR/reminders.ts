import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · ainda pendente',
  'reminders.titleIn': '{title} · em {when}',
} satisfies TranslationTable;
