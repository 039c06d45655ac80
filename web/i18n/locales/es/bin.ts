import type { TranslationTable } from '../../types';

export default {
  'bin.title': 'Eliminadas recientemente',
  'bin.hint': 'Las tareas eliminadas se quedan aquí 30 días y después se eliminan para siempre.',
  'bin.empty': 'No se ha eliminado nada en los últimos 30 días.',
  'bin.restore': 'Restaurar',
  'bin.restoreNamed': 'Restaurar «{title}»',
  'bin.restoreAll': 'Restaurar todo',
  'bin.emptyBin': 'Eliminar todas para siempre',
  'bin.deleteForever': 'Eliminar para siempre',
  'bin.deleteForeverNamed': 'Eliminar «{title}» para siempre',
  'bin.deleted': 'Eliminada el {date}',
  'bin.daysLeft': { one: 'Queda {count} día', many: 'Quedan {count} de días', other: 'Quedan {count} días' },
  'bin.files': { one: '{count} archivo', many: '{count} de archivos', other: '{count} archivos' },
  'bin.restoredTo': 'Restaurada en {list}',
  'bin.restoredCount': { one: '{count} tarea restaurada', many: '{count} de tareas restauradas', other: '{count} tareas restauradas' },
  'bin.foreverTitle': '¿Eliminar «{title}» para siempre?',
  'bin.foreverHint': 'Su texto y sus archivos se eliminan en todos los dispositivos. No se puede deshacer.',
  'bin.foreverManyTitle': { one: '¿Eliminar {count} tarea para siempre?', many: '¿Eliminar {count} de tareas para siempre?', other: '¿Eliminar {count} tareas para siempre?' },
  'bin.foreverHintMany': 'Su texto y sus archivos se eliminan en todos los dispositivos. No se puede deshacer.',
  'bin.deletedForGood': 'Eliminada para siempre',
} satisfies TranslationTable;
