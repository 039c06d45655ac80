import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': 'Error de sincronización: {error}',
  'account.signedOut': 'Sesión cerrada',
} satisfies TranslationTable;
