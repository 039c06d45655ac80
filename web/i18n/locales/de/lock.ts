import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Gesperrte Listen können nicht geteilt werden. Entferne zuerst die Sperre.',
  'lock.reminderTitle': 'Erinnerung',
  'lock.reminderBody': 'Etwas ist fällig. Öffne Quorvane, um es zu sehen.',
} satisfies TranslationTable;
