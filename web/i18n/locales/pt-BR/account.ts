import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': 'Erro de sincronização: {error}',
  'account.signedOut': 'Desconectado',
} satisfies TranslationTable;
