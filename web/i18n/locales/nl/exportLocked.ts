import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': 'Vergrendelde lijsten',
  'exportLocked.body': {
    one: '{count} vergrendelde lijst is dicht. Open hem om zijn taken mee te nemen, of exporteer zonder.',
    other: '{count} vergrendelde lijsten zijn dicht. Open ze om hun taken mee te nemen, of exporteer zonder.',
  },
  'exportLocked.unlocked': 'Open',
  'exportLocked.exportWithout': 'Exporteren zonder de vergrendelde',
  'exportLocked.export': 'Exporteren',
} satisfies TranslationTable;
