import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Nơi tôi dừng lại',
  'startScreen.aList': 'Một danh sách',
  'startScreen.listGone': 'Danh sách này không còn mở khi khởi động được. Hãy chọn màn hình khác.',
} satisfies TranslationTable;
