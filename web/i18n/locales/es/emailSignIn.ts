import type { TranslationTable } from '../../types';

export default {
  'emailSignIn.devServerTheCodeIs': 'Servicio de desarrollo: el código es {code}.',
  'emailSignIn.emailAddress': 'Dirección de correo',
  'emailSignIn.sixDigitCode': 'Código de seis dígitos',
} satisfies TranslationTable;
