import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'ネットワークエラー',
  'api.notSignedIn': 'サインインしていません',
  'api.signInFirst': '先にサインインしてください',
  'api.timedOut': '時間内に応答がなかったため、取得できませんでした。もう一度お試しください。',
  'api.tooLarge': '応答がプログラムで読み込める大きさを超えていたため、取得できませんでした。',
} satisfies TranslationTable;
