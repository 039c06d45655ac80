import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Add',
  'common.cancel': 'Cancel',
  'common.undo': 'Undo',
  'common.today': 'Today',
  'common.tomorrow': 'Tomorrow',
  'common.calendar': 'Calendar',
  'common.focus': 'Focus',
  'common.shortBreak': 'Short break',
  'common.longBreak': 'Long break',
  'common.resolutions': 'Resolutions',
  'common.bucketList': 'Bucket list',
  'common.statistics': 'Statistics',
  'common.close': 'Close',
  'common.dismiss': 'Dismiss',
  'common.somethingWentWrong': 'Something went wrong',
  'common.yourTasksAreSafeOnThis': 'Your tasks are safe on this device. This is the screen failing, not your data.',
  'common.ifYouTellUsAboutThis': 'If you tell us about this, the lines below are the useful part.',
  'common.folder': 'Folder',
  'common.filter': 'Filter',
} satisfies TranslationTable;
