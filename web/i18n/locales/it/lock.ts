import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Gli elenchi bloccati non possono essere condivisi. Rimuovi prima il blocco.',
  'lock.reminderTitle': 'Promemoria',
  'lock.reminderBody': 'C’è qualcosa in scadenza. Apri Quorvane per vederlo.',
} satisfies TranslationTable;
