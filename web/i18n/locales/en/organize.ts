import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': 'Every open task',
  'organize.due.none': 'No date',
  'organize.due.overdue': 'Overdue',
  'organize.due.today': 'Due today',
  'organize.due.week': 'Due this week',
  'organize.due.month': 'Due in 30 days',
  'organize.status.done': 'Done',
  'organize.status.all': 'Open and done',
} satisfies TranslationTable;
