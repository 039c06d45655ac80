import type { TranslationTable } from '../../types';

export default {
  'card.hint': '達成したことの画像です。保存したり送ったりできます。',
  'card.madeWith': 'Quorvane で作成',
  'card.save': '画像を保存',
  'card.saved': '画像を保存しました',
  'card.shareButton': 'シェア',
  'card.failed': '画像を作成できませんでした',
} satisfies TranslationTable;
