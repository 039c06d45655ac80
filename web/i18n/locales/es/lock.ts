import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Las listas bloqueadas no se pueden compartir. Quita primero el bloqueo.',
  'lock.reminderTitle': 'Recordatorio',
  'lock.reminderBody': 'Hay algo pendiente. Abre Quorvane para verlo.',
} satisfies TranslationTable;
