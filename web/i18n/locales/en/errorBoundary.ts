import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Reload Quorvane',
  'errorBoundary.downloadACopyOfMyData': 'Download a copy of my data',
  'errorBoundary.whatWentWrong': 'What went wrong',
  'errorBoundary.stillStuck': 'Still stuck?',
  'errorBoundary.pageKeptStopping': 'The page stopped working several times in a row.',
} satisfies TranslationTable;
