import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': 'Tutte le attività aperte',
  'organize.due.none': 'Nessuna data',
  'organize.due.overdue': 'In ritardo',
  'organize.due.today': 'In scadenza oggi',
  'organize.due.week': 'In scadenza questa settimana',
  'organize.due.month': 'In scadenza entro 30 giorni',
  'organize.status.done': 'Completate',
  'organize.status.all': 'Aperte e completate',
} satisfies TranslationTable;
