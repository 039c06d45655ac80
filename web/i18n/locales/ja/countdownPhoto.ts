import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': '写真を削除',
  'countdownPhoto.unreadable': 'その画像を開けませんでした。',
} satisfies TranslationTable;
