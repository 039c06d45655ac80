import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Las listas bloqueadas no se pueden compartir. Quita primero el bloqueo.',
} satisfies TranslationTable;
