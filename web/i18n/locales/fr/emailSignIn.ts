import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': 'Service de développement : le code est {code}.',
  'emailSignIn.emailAddress': 'Adresse e-mail',
  'emailSignIn.sixDigitCode': 'Code à six chiffres',
} satisfies TranslationTable;
