import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': 'Development service: the code is {code}.',
  'emailSignIn.emailAddress': 'E-mail address',
  'emailSignIn.sixDigitCode': 'Six-digit code',
} satisfies TranslationTable;
