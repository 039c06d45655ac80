import type { TranslationTable } from '../../types';

export default {
  'notifications.thirtySeconds': '30 s',
} satisfies TranslationTable;
