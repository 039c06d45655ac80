import type { TranslationTable } from '../../types';

export default {
  'bin.title': 'Recently deleted',
  'bin.hint': 'Deleted tasks stay here for 30 days, then they are deleted for good.',
  'bin.empty': 'Nothing deleted in the last 30 days.',
  'bin.restore': 'Restore',
  'bin.restoreNamed': 'Restore “{title}”',
  'bin.restoreAll': 'Restore all',
  'bin.emptyBin': 'Delete all for good',
  'bin.deleteForever': 'Delete forever',
  'bin.deleteForeverNamed': 'Delete “{title}” forever',
  'bin.deleted': 'Deleted {date}',
  'bin.daysLeft': { one: '{count} day left', other: '{count} days left' },
  'bin.files': { one: '{count} file', other: '{count} files' },
  'bin.restoredTo': 'Restored to {list}',
  'bin.restoredCount': { one: '{count} task restored', other: '{count} tasks restored' },
  'bin.foreverTitle': 'Delete “{title}” for good?',
  'bin.foreverHint': "Its words and files are deleted on every device. This can't be undone.",
  'bin.foreverManyTitle': { one: 'Delete {count} task for good?', other: 'Delete {count} tasks for good?' },
  'bin.foreverHintMany': "Their words and files are deleted on every device. This can't be undone.",
  'bin.deletedForGood': 'Deleted for good',
} satisfies TranslationTable;
