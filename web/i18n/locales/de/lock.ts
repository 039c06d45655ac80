import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Gesperrte Listen können nicht geteilt werden. Entfernen Sie zuerst die Sperre.',
} satisfies TranslationTable;
