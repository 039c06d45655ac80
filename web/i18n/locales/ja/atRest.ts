import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Quorvane を更新しています…',
  'atRest.upgradingBody': 'Quorvane はこのコンピューター上のタスクも暗号化して保存するようになりました。これは一度だけで、数秒かかります。Quorvane は自動的に再起動します。',
  'atRest.lockedTitle': 'Quorvane はまだデータを開けません',
  'atRest.lockedBody':
    'このコンピューター上のタスクは、システムのキーチェーンにある鍵で暗号化されていますが、Quorvane は今その鍵を読み取れませんでした。何も変更されていません。Quorvane がキーチェーンを使ってよいか尋ねられた場合は、許可してからもう一度お試しください。',
  'atRest.linuxKeyring': 'Linux では、キーチェーンはキーリング（GNOME Keyring、KWallet、KeePassXC）です。開いてロックを解除し、「再試行」を選んでください。',
  'atRest.tryAgain': '再試行',
  'atRest.keychainWaitTitle': 'キーチェーンを待っています…',
  'atRest.keychainWaitBody':
    'このコンピューター上のタスクの鍵は、システムのキーチェーンに保管されています。キーリングのパスワードを求めるウィンドウが表示されたら入力してください。Quorvane はそのまま続行します。キャンセルしても Quorvane は何も変更しません。タスクとその鍵はそのまま残ります。',
  'atRest.keychainNewTitle': 'キーチェーンを準備しています…',
  'atRest.keychainNewBody':
    'Quorvane は、このコンピューター上のタスクを暗号化する鍵をシステムのキーチェーンに保管します。新しいキーリングのパスワードを選ぶよう求められることがあります。後でキーリングのロックを解除するのに使うので、覚えておけるものを選んでください。キャンセルすると、Quorvane はこのコンピューターのコピーを暗号化せずに動作します。',
  'atRest.missingTitle': 'Quorvane がタスクの鍵を見つけられません',
  'atRest.missingBody':
    'このコンピューター上のタスクはシステムのキーチェーンにある鍵で暗号化されていますが、その鍵がなくなっています。キーチェーンがリセットされるとこうなることがあります。キーチェーンを元に戻せる場合は戻してから再試行するか、最初からやり直してください。その場合、このコンピューターでは Quorvane が空の状態で開きます。',
  'atRest.signInTitle': 'サインインしてタスクを開く',
  'atRest.missingBodyAccount':
    'Quorvane は今このコンピューターでタスクを開けません。アカウントをお持ちですか？サインインすると鍵を取り戻せ、まだ同期されていなかった変更も含めて、タスクが元どおりに戻ります。',
  'atRest.signIn': 'サインイン',
  'atRest.startFresh': '最初からやり直す',
  'atRest.recoveringTitle': 'タスクを取り戻しています…',
  'atRest.recoveringBody': 'アカウントがこのコンピューターの以前のコピーを開きました。Quorvane が元に戻し、自動的に再読み込みします。',
  'atRest.settingsTitle': 'このコンピューター',
  'atRest.settingsOn': '暗号化済み',
  'atRest.settingsOff': '暗号化されていません',
  'atRest.settingsOnHint': 'タスクと設定は、システムのキーチェーンにある鍵で暗号化してこのコンピューターに保存されています。',
  'atRest.settingsNoKeychainHint':
    '使えるキーチェーンがなかったため、タスクはこのコンピューターに暗号化されずに保存されています。キーリングをインストールするかロックを解除し、Quorvane を再起動すると暗号化されます。',
  'atRest.settingsFailedHint': 'このコンピューターでタスクを暗号化できなかったため、今は暗号化されていません。Quorvane は次回の起動時にもう一度試します。',
  'atRest.exportNote': 'エクスポートは暗号化されません。ファイルは安全な場所に保管するか、不要になったら削除してください。',
  'atRest.wrongKeyTitle': 'キーチェーンの鍵ではタスクを開けません',
  'atRest.wrongKeyBody':
    'キーチェーンには、このコンピューターのタスクを暗号化したものとは別の鍵が入っています。何も削除されていません。タスクはこのコンピューターに別に保管されています。正しい鍵をキーチェーンに戻して「再試行」を選ぶと、タスクが戻ります。今はタスクなしで続けることもできます。正しい鍵が戻るまで、タスクは別に保管されたままです。',
  'atRest.continueWithout': 'タスクなしで続ける',
  'atRest.keepFailedTitle': '何も変更されていません',
  'atRest.keepFailedBody':
    '以前のデータのコピーをファイルに保存できなかったため、Quorvane は何も変更・削除していません。ディスクがいっぱいの可能性があります。空き容量を作ってから、もう一度お試しください。',
  'atRest.keptTitle': '別に保管中',
  'atRest.keptHint': 'これらのデータのコピーは、キーチェーンの鍵では開けません。Quorvane はコピーを保管し、起動のたびに試します。開ける鍵がキーチェーンに戻れば、データも戻ります。',
  'atRest.keptCopy': '{date} のコピー（{size}）',
} satisfies TranslationTable;
