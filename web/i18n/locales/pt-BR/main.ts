import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Conectado',
  'main.signInFailed': 'Falha ao entrar ({authError})',
} satisfies TranslationTable;
