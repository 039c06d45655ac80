import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Sesión iniciada',
  'main.signInFailed': 'Error al iniciar sesión ({authError})',
} satisfies TranslationTable;
