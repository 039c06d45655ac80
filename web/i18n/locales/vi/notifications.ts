import type { TranslationTable } from '../../types';

export default {
  'notifications.thirtySeconds': '30 giây',
} satisfies TranslationTable;
