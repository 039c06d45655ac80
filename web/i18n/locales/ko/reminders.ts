import type { TranslationTable } from '../../types';

export default {
  'reminders.titleStillOpen': '{title} · 아직 진행 중',
  'reminders.titleIn': '{title} · {when} 후',
} satisfies TranslationTable;
