import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': "Locked lists can't be shared. Remove the lock first.",
  'lock.reminderTitle': 'Reminder',
  'lock.reminderBody': 'Something is due. Open Quorvane to see it.',
} satisfies TranslationTable;
