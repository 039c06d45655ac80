import type { TranslationTable } from '../../types';

export default {
  'journal.title': 'Journal',
  'journal.label': 'Journal',
  'journal.placeholder': 'A few words about today, if you like.',
  'journal.openMenu': 'Open menu',
  'journal.count': { one: '1 entry', other: '{count} entries' },
  'journal.off': 'The journal is off.',
  'journal.turnOn': 'Turn it on',
  'journal.empty': 'No entries yet. Write a line on the Today page and it shows here.',
  'journal.hint': 'Click an entry to change it; empty it to delete it.',
  'journal.entryLabel': 'Journal entry for {date}',
} satisfies TranslationTable;
