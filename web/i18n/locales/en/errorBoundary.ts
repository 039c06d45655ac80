import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Reload Quorvane',
  'errorBoundary.downloadACopyOfMyData': 'Download a copy of my data',
  'errorBoundary.whatWentWrong': 'What went wrong',
  'errorBoundary.stillStuck': 'Still stuck?',
} satisfies TranslationTable;
