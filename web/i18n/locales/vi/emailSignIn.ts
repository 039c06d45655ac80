import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': 'Dịch vụ phát triển: mã là {code}.',
  'emailSignIn.emailAddress': 'Địa chỉ email',
  'emailSignIn.sixDigitCode': 'Mã sáu chữ số',
} satisfies TranslationTable;
