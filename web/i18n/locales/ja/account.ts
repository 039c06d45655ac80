import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': '本当によろしいですか？',
  'account.absolutelySureBody': 'アカウントに保存されたすべてのタスク、リスト、設定が、すべてのデバイスから完全に削除されます。',
  'account.deleteTypeTitle': '最後の確認',
  'account.deleteTypeBody': 'アカウントを削除するには {word} と入力してください。',
  'account.deleteTypeWord': 'DELETE',
  'account.deleteMyAccount': 'アカウントを削除',
  'account.deleteAccount': 'アカウントを削除',
  'account.signInIntro': 'サインインするとデバイス間でタスクを同期できます。アカウントがなければ、すべてこのコンピューターに残ります。',
  'account.orEmail': 'またはメールで',
  'account.syncErrorWith': '同期エラー: {error}',
  'account.signedOut': 'サインアウト済み',
} satisfies TranslationTable;
