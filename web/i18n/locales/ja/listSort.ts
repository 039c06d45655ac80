import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': 'スマート',
  'listSort.date': '日付',
  'listSort.alpha': '名前順',
  'listSort.newest': '新しい順',
  'listSort.oldest': '古い順',
  'listSort.manual': '手動',
} satisfies TranslationTable;
