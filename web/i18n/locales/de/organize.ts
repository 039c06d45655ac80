import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': 'Alle offenen Aufgaben',
  'organize.due.none': 'Kein Datum',
  'organize.due.overdue': 'Überfällig',
  'organize.due.today': 'Heute fällig',
  'organize.due.week': 'Diese Woche fällig',
  'organize.due.month': 'In den nächsten 30 Tagen fällig',
  'organize.status.done': 'Erledigt',
  'organize.status.all': 'Offen und erledigt',
} satisfies TranslationTable;
