import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': 'Tags',
  'tags.none': 'No tags yet. Add one to a task with #, like #home.',
} satisfies TranslationTable;
