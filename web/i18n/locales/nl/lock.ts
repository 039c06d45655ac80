import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Vergrendelde lijsten kun je niet delen. Verwijder eerst het slot.',
  'lock.reminderTitle': 'Herinnering',
  'lock.reminderBody': 'Er is iets aan de beurt. Open Quorvane om het te zien.',
} satisfies TranslationTable;
