import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': 'Alle open taken',
  'organize.due.none': 'Geen datum',
  'organize.due.overdue': 'Achterstallig',
  'organize.due.today': 'Voor vandaag',
  'organize.due.week': 'Voor deze week',
  'organize.due.month': 'Binnen 30 dagen',
  'organize.status.done': 'Klaar',
  'organize.status.all': 'Open en klaar',
} satisfies TranslationTable;
