import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': '同期エラー: {error}',
  'account.signedOut': 'サインアウト済み',
} satisfies TranslationTable;
