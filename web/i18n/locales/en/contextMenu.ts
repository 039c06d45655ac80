import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': 'No date',
  'contextMenu.complete': 'Complete',
  'contextMenu.markNotDone': 'Mark as not done',
  'contextMenu.dateIs': 'Date: {date}',
  'contextMenu.setDate': 'Set date',
  'contextMenu.today': 'Today',
  'contextMenu.tomorrow': 'Tomorrow',
  'contextMenu.inThreeDays': 'In 3 days',
  'contextMenu.inAWeek': 'In a week',
  'contextMenu.nextMonday': 'Next Monday',
  'contextMenu.nextMonth': 'Next month',
  'contextMenu.later': 'Later',
  'contextMenu.bringBack': 'Bring it back now',
  'contextMenu.priorityIs': 'Priority · {priority}',
  'contextMenu.moveToList': 'Move to list',
  'contextMenu.trackProgress': 'Track progress %',
  'contextMenu.progress': 'Progress',
  'contextMenu.duplicate': 'Duplicate',
  'contextMenu.delete': 'Delete',
  'contextMenu.viewOnly': 'You can view this list but not change it.',
} satisfies TranslationTable;
