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
  'main.databaseEmpty':
    '保存データが空でした。データベースファイルに何も入っていなかったため、読み込むものがありませんでした。そばに残っていたものは Quorvane のデータフォルダーの「damaged-storage」フォルダーに保管し、新しく始めました。',
  'main.databaseLogMissing':
    '保存データのそばにある最近の変更の記録が見つからなかったため、最新の変更が失われている可能性があります。見つかったままのデータのコピーを Quorvane のデータフォルダーの「damaged-storage」フォルダーに保管しました。残りは読み込まれています。',
  'main.recordsKeptAside': {
    other: '保存された {count} 件の記録を読み込めなかったため（ID がないか破損しています）、除外しました。見つかったままのデータは別に保管しました。ほかはすべて読み込まれ、保存されます。',
  },
  'main.recordsNotKept': { other: '保存された {count} 件の記録を読み込めず、見つかったままのデータを別に保管することもできませんでした。上書きしないため、今の変更は保存されません。' },
} satisfies TranslationTable;
