import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Quorvane を再読み込み',
  'errorBoundary.downloadACopyOfMyData': 'データのコピーをダウンロード',
  'errorBoundary.whatWentWrong': '問題の詳細',
  'errorBoundary.stillStuck': 'まだ解決しませんか？',
  'errorBoundary.pageKeptStopping': 'ページが続けて何度も停止しました。',
} satisfies TranslationTable;
