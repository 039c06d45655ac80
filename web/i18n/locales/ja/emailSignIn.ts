import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': '開発用サービス：コードは {code} です。',
  'emailSignIn.emailAddress': 'メールアドレス',
  'emailSignIn.sixDigitCode': '6 桁のコード',
} satisfies TranslationTable;
