import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Nơi tôi dừng lại',
  'startScreen.aList': 'Một danh sách',
} satisfies TranslationTable;
