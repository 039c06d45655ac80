import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': 'Toutes les tâches en cours',
  'organize.due.none': 'Sans date',
  'organize.due.overdue': 'En retard',
  'organize.due.today': 'Pour aujourd’hui',
  'organize.due.week': 'Pour cette semaine',
  'organize.due.month': 'Dans les 30 jours',
  'organize.status.done': 'Terminées',
  'organize.status.all': 'En cours et terminées',
} satisfies TranslationTable;
