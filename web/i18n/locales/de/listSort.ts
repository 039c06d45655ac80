import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': 'Intelligent',
  'listSort.date': 'Datum',
  'listSort.alpha': 'Alphabetisch',
  'listSort.newest': 'Neueste zuerst',
  'listSort.oldest': 'Älteste zuerst',
  'listSort.manual': 'Eigene Reihenfolge',
} satisfies TranslationTable;
