import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': '厳格モードはオンではありません',
  'keys.noRecoveryCode': 'このアカウントには復旧コードがありません',
  'keys.thatWasADifferentAccount': '別のアカウントでのサインインだったため、何も変更されていません。',
  'keys.confirmedNowChange': '確認しました。暗号化の設定を変更できます。',
  'keys.confirmItsYou': '本人確認',
  'keys.confirmBanner': 'この変更を確定するには、同じアカウントでもう一度サインインしてください。',
  'keys.confirmItsYouFirst': 'これを変更するには、まず本人確認が必要です。もう一度サインインしてから再試行してください。',
  'keys.unlockFirst': '先にロックを解除してください',
  'keys.noKeyRecord': '鍵の記録がありません',
  'keys.thatRecoveryCodeIsNotRight': '復旧コードが正しくありません。',
  'keys.thatPassphraseIsNotRight': 'パスフレーズが正しくありません。',
  'keys.serverKeyDiffers': 'サービスが提示した鍵は、このデバイスが記憶している鍵と異なります。このデバイスは自分の鍵を使い続けます。',
  'keys.itemsCouldNotBeDecrypted': { other: '{count}件の項目を復号できませんでした。同期で再度取得します。' },
  'keys.badKeyReply': '鍵サービスから読み取れない応答が届きました。',
  'keys.itemsKeptAside': { other: '同期で受け取った{count}件の項目が破損していたため除外しました。それ以外はすべて揃っています。' },
} satisfies TranslationTable;
