import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'ネットワークエラー',
  'api.notSignedIn': 'サインインしていません',
  'api.signInFirst': '先にサインインしてください',
} satisfies TranslationTable;
