import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'サインインしました',
  'main.signInFailed': 'サインインに失敗しました（{authError}）',
} satisfies TranslationTable;
