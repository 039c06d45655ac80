import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': 'Moved to {name}',
  'taskActions.duplicated': 'Task duplicated',
  'taskActions.deleteTitle': 'Delete this task?',
  'taskActions.deleteHint': 'It moves to Recently deleted, where you can restore it for 30 days.',
  'taskActions.deleted': '“{title}” deleted',
  'taskActions.deleteRepeatTitle': 'Delete a repeating task?',
  'taskActions.deleteRepeatMessage': '“{title}” repeats {rule}. The next one is on {date}.',
  'taskActions.everyOne': 'Every one',
  'taskActions.justThisOne': 'Just this one',
  'taskActions.skipped': 'Skipped. It comes back on {date}',
} satisfies TranslationTable;
