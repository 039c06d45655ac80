import type { TranslationTable } from '../../types';

export default {
  'settings.language': '言語',
  'settings.languageAutomatic': '自動（{language}）',
  'settings.languageHint': 'ここで選ばない限り、このデバイスの言語に従います。このデバイスだけに適用されます。',
  'settings.updates': 'アップデート',
  'settings.codeSent': '{email} に 6 桁のコードを送信しました。有効期限は 10 分です。',
  'settings.deleteYourAccount': 'アカウントを削除しますか？',
  'settings.deleteYourAccountBody': 'アカウントと、同期されているすべてのデータが削除されます。',
  'settings.yesDeleteEverything': 'はい、すべて削除します',
  'settings.signOut': 'サインアウトしますか？',
  'settings.yourTasksStayOnThisDevice': 'タスクはこのデバイスに残ります。',
  'settings.signInToSeeHowYour': 'サインインすると、タスクがどのように暗号化されているかを確認できます。',
  'settings.settingsSections': '設定のセクション',
  'settings.closeSettings': '設定を閉じる',
} satisfies TranslationTable;
