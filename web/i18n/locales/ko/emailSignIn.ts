import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': '개발 서비스: 코드는 {code}입니다.',
  'emailSignIn.emailAddress': '이메일 주소',
  'emailSignIn.sixDigitCode': '6자리 코드',
} satisfies TranslationTable;
