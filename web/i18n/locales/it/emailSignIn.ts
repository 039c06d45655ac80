import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': 'Servizio di sviluppo: il codice è {code}.',
  'emailSignIn.emailAddress': 'Indirizzo e-mail',
  'emailSignIn.sixDigitCode': 'Codice a sei cifre',
} satisfies TranslationTable;
