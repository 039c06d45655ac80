import type { TranslationTable } from '../../types';

export default {
  'done.title': '今日はすべて完了',
  'done.line': { other: '{count}件のタスクを完了' },
  'done.newPicture': 'レベル{level}到達で新しい絵',
  'done.share': '共有',
  'done.dialogTitle': '今日、完了',
  'done.savePicture': '画像を保存',
  'done.saved': '画像を保存しました',
  'done.couldNotMake': '画像を作成できませんでした',
} satisfies TranslationTable;
