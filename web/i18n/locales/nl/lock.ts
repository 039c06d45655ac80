import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Vergrendelde lijsten kun je niet delen. Verwijder eerst het slot.',
} satisfies TranslationTable;
