import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': 'Locked lists',
  'exportLocked.body': {
    one: '{count} locked list is closed. Open it to include its tasks, or export without it.',
    other: '{count} locked lists are closed. Open them to include their tasks, or export without them.',
  },
  'exportLocked.unlocked': 'Open',
  'exportLocked.exportWithout': 'Export without the locked ones',
  'exportLocked.export': 'Export',
} satisfies TranslationTable;
