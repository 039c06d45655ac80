import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': 'Ontwikkelservice: de code is {code}.',
  'emailSignIn.emailAddress': 'E-mailadres',
  'emailSignIn.sixDigitCode': 'Code van zes cijfers',
} satisfies TranslationTable;
