import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Gli elenchi bloccati non possono essere condivisi. Rimuovi prima il blocco.',
} satisfies TranslationTable;
