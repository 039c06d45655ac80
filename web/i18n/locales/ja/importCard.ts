import type { TranslationTable } from '../../types';

export default {
  'importCard.title': 'ほかのアプリから乗り換えですか？',
  'importCard.body': 'タスクを持ってきましょう。Quorvane はほかのタスク管理アプリがエクスポートしたファイルや、貼り付けたリストを読み込めます。',
  'importCard.import': 'インポート',
  'importCard.dismiss': '今後表示しない',
} satisfies TranslationTable;
