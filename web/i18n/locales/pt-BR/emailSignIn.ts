import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': 'Serviço de desenvolvimento: o código é {code}.',
  'emailSignIn.emailAddress': 'Endereço de e-mail',
  'emailSignIn.sixDigitCode': 'Código de seis dígitos',
} satisfies TranslationTable;
