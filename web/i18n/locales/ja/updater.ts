import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Quorvane {version} が利用可能です',
  'updater.updateAndRestart': 'アップデートして再起動',
  'updater.downloadingUpdate': 'アップデートをダウンロード中…',
  'updater.updateFailed': 'アップデートに失敗しました: {message}',
  'updater.youreOn': 'Quorvane {version} を使用中です',
  'updater.checkForUpdates': 'アップデートを確認',
  'updater.managedInstall': 'Quorvane はシステムのパッケージマネージャーによって最新の状態に保たれます（例: Arch では yay -Syu）。',
  'updater.microsoftStore': 'Quorvane は Microsoft Store によって最新の状態に保たれます。',
  'updater.checking': '確認中…',
  'updater.upToDate': '最新の状態です。',
  'updater.couldNotCheck': 'アップデートを確認できませんでした: {message}',
  'updater.updateAvailable': 'アップデートがあります',
  'updater.automaticNote':
    'Quorvane は起動時と数時間ごとに自動でも確認し、新しいバージョンがあると設定に赤い点を表示します。アップデートしてもタスクと設定はすべてそのまま残るので、インストーラーを再度ダウンロードする必要はありません。',
} satisfies TranslationTable;
