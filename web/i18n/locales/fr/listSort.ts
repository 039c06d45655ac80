import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': 'Intelligent',
  'listSort.date': 'Date',
  'listSort.alpha': 'Alphabétique',
  'listSort.newest': 'Plus récentes d’abord',
  'listSort.oldest': 'Plus anciennes d’abord',
  'listSort.manual': 'Votre ordre',
} satisfies TranslationTable;
