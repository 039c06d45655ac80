import type { TranslationTable } from '../../types';

export default {
  'notifications.thirtySeconds': '30초',
} satisfies TranslationTable;
