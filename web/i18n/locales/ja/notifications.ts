import type { TranslationTable } from '../../types';

export default {
  'notifications.thirtySeconds': '30秒',
} satisfies TranslationTable;
