import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': 'Movida a {name}',
  'taskActions.duplicated': 'Tarea duplicada',
  'taskActions.deleteTitle': '¿Eliminar esta tarea?',
  'taskActions.deleteHint': 'Irá a Eliminadas recientemente, donde podrás restaurarla durante 30 días.',
  'taskActions.deleted': '«{title}» eliminada',
  'taskActions.deleteRepeatTitle': '¿Eliminar una tarea que se repite?',
  'taskActions.deleteRepeatMessage': '«{title}» se repite: {rule}. La siguiente es el {date}.',
  'taskActions.everyOne': 'Todas',
  'taskActions.justThisOne': 'Solo esta',
  'taskActions.skipped': 'Omitida. Vuelve el {date}',
} satisfies TranslationTable;
