import type { TranslationTable } from '../../types';

export default {
  'common.add': '追加',
  'common.cancel': 'キャンセル',
  'common.undo': '元に戻す',
  'common.today': '今日',
  'common.tomorrow': '明日',
  'common.calendar': 'カレンダー',
  'common.focus': '集中',
  'common.resolutions': '目標',
  'common.bucketList': 'やりたいことリスト',
  'common.statistics': '統計',
  'common.close': '閉じる',
  'common.dismiss': '閉じる',
  'common.somethingWentWrong': '問題が発生しました',
  'common.yourTasksAreSafeOnThis': 'タスクはこのデバイスに安全に保存されています。問題は画面の表示で、データではありません。',
  'common.ifYouTellUsAboutThis': 'お問い合わせの際は、以下の行が役に立ちます。',
  'common.folder': 'フォルダー',
  'common.filter': 'フィルター',
  'common.open': '開く',
  'common.min': '{m}分',
} satisfies TranslationTable;
