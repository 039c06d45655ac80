import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'サインインしました',
  'main.signInFailed': 'サインインに失敗しました（{authError}）',
  'main.cannotSave': '変更を今は保存できません。Quorvane を開いたままにしてください。保存を試み続けます。',
  'main.workAtRisk': '保存の失敗が続いているため、それ以降の変更は失われるおそれがあります。残すにはデータのコピーをダウンロードしてください。Quorvane は保存を試み続けます。',
  'main.closeUnsaved': '最新の変更はまだ保存されていません。それでも Quorvane を閉じて変更を破棄しますか？',
  'main.dataKeptAside': '保存済みのデータの一部を読み込めませんでした。別に保管しました。変更は保存されます。',
  'main.dataNotSaved': '保存済みのデータを開けませんでした。上書きしないため、今の変更は保存されません。',
  'main.databaseKeptAside': '保存済みのデータを開けませんでした。Quorvane のデータフォルダー内の「damaged-storage」フォルダーにそのまま保管し、新しく始めました。変更は保存されます。',
} satisfies TranslationTable;
