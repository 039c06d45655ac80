import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': 'Entwicklungsdienst: Der Code lautet {code}.',
  'emailSignIn.emailAddress': 'E-Mail-Adresse',
  'emailSignIn.sixDigitCode': 'Sechsstelliger Code',
} satisfies TranslationTable;
