import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Gesperrte Listen können nicht geteilt werden. Entferne zuerst die Sperre.',
} satisfies TranslationTable;
