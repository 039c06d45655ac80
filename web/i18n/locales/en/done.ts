import type { TranslationTable } from '../../types';

export default {
  'done.title': 'All done for today',
  'done.line': { one: '{count} task ticked off', other: '{count} tasks ticked off' },
  'done.newPicture': 'New picture for reaching level {level}',
  'done.share': 'Share',
  'done.dialogTitle': 'Today, done',
  'done.savePicture': 'Save picture',
  'done.saved': 'Picture saved',
  'done.couldNotMake': 'Could not make the picture',
} satisfies TranslationTable;
