import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Listas bloqueadas não podem ser compartilhadas. Remova o bloqueio primeiro.',
  'lock.reminderTitle': 'Lembrete',
  'lock.reminderBody': 'Há algo para fazer. Abra o Quorvane para ver.',
} satisfies TranslationTable;
