import type { TranslationTable } from '../../types';

export default {
  'importCard.title': 'Coming from another app?',
  'importCard.body': 'Bring your tasks along: Quorvane reads the files that other task managers export, or a list you paste.',
  'importCard.import': 'Import',
  'importCard.dismiss': 'Don’t show this again',
} satisfies TranslationTable;
